#include "printing/HandlerMerovat.h"

// The certificate's print button exists from the program's load on.
namespace {
const bool inregistrat = [] {
    ListaHandlere().push_back(std::make_unique<THandlerMerovat>());
    return true;
}();
}
