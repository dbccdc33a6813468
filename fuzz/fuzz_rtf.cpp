// Fuzz target for the help pages' RTF reader: any bytes are read into a
// document, which is then laid out and read back as the help window does.

#include "windows/help/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

namespace {
QGuiApplication* application = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Fonts and layout need a GUI application; the fuzzer's own arguments
    // are not Qt's business.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    application = new QGuiApplication(argc, argv);
    return 0;
}

// The replay ends the application before the program ends: Qt tidies its
// font caches away only then.
extern "C" void ZorvantaFuzzerFinish() {
    delete application;
    application = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    if (zv::readRtf(bytes, document)) {
        document.setTextWidth(480);
        (void)document.documentLayout()->documentSize();
        (void)document.toPlainText();
    }
    return 0;
}
