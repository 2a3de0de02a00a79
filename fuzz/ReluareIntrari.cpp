// A fuzz target run without libFuzzer over its kept inputs, as a test: every
// file of every folder named on the command line, in name order, goes through
// the target's own LLVMFuzzerTestOneInput and so through its property checks (a
// broken one aborts, after the input has been named). A folder that is missing
// or holds no file fails the run, so a kept input can never be skipped unseen.
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char* argv[])
{
    int intrari = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir dosar(QString::fromLocal8Bit(argv[i]));
        const QFileInfoList fisiere = dosar.exists() ? dosar.entryInfoList(QDir::Files, QDir::Name) : QFileInfoList();
        if (fisiere.isEmpty()) {
            std::fprintf(stderr, "no kept inputs in %s\n", argv[i]);
            return 1;
        }
        for (const QFileInfo& fisier : fisiere) {
            QFile intrare(fisier.absoluteFilePath());
            if (!intrare.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(fisier.absoluteFilePath()));
                return 1;
            }
            // Exactly the input's bytes, as libFuzzer passes them, so that a read past the end shows under ASan.
            const QByteArray citit = intrare.readAll();
            const std::vector<uint8_t> date(citit.begin(), citit.end());
            std::fprintf(stderr, "%s\n", qPrintable(fisier.absoluteFilePath()));
            LLVMFuzzerTestOneInput(date.data(), date.size());
            ++intrari;
        }
    }
    std::printf("%d kept inputs replayed\n", intrari);
    return 0;
}
