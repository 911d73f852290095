#pragma once
// Test support for printing: a fixture with a folder for the jobs' PDF
// files that leaves no print dialog answer or printer set-up behind.

#include "WindowTestSupport.h"

#include "platform/core/QtText.h"
#include "platform/ui/PrinterChoice.h"
#include "platform/testseam/TestSeamPrinting.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace print_test {

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_test::EnsureApplication();
        ASSERT_TRUE(m_folder.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    void TearDown() override
    {
        uitest::SetPrintDialogResponder(nullptr);
        ApplicationPrinterChoice() = PrinterChoice();
    }

    CString PdfPath(const char* name) const { return FromQString(m_folder.filePath(QString::fromLatin1(name))); }
    static bool Exists(const CString& path) { return QFileInfo::exists(ToQString(path)); }

private:
    QTemporaryDir m_folder;
};

} // namespace print_test
