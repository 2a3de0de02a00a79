/*
 * The registry is built on its first call, so static registrations find it ready.
 */
#include "printing/HandlerFormularDePrintat.h"

TListaHandlerFormularDePrintat& ListaHandlere()
{
    static TListaHandlerFormularDePrintat lista;
    return lista;
}
