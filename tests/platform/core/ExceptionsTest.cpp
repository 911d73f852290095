/*
 * Checks exceptions that are thrown as pointers, identified by runtime class and released with
 * Delete. It also pins the cause numbers, the mapping from errno, and the path of a message from
 * ReportError to the installed reporter.
 */
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(Exceptions, ThrownAsPointersAndDeleted)
{
    try {
        AfxThrowFileException(CFileException::fileNotFound, ENOENT, "VT.DAT");
    } catch (CException* e) {
        // An assertion, not an expectation, because the cast below relies on the class being
        // right.
        ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CFileException)));
        EXPECT_FALSE(e->IsKindOf(RUNTIME_CLASS(CArchiveException)));
        auto* fe = static_cast<CFileException*>(e);
        EXPECT_EQ(fe->m_cause, 2);
        EXPECT_EQ(e->GetErrorText().Find("VT.DAT was "), 0) << e->GetErrorText().GetString();
        e->Delete();
    }
}

TEST(Exceptions, FileCausesKeepTheirNumbers)
{
    EXPECT_EQ(CFileException::accessDenied, 5);
    EXPECT_EQ(CFileException::diskFull, 13);
    EXPECT_EQ(CFileException::endOfFile, 14);
    EXPECT_EQ(CFileException::ErrnoToCause(ENOENT), CFileException::fileNotFound);
    EXPECT_EQ(CFileException::ErrnoToCause(EACCES), CFileException::accessDenied);
    EXPECT_EQ(CFileException::ErrnoToCause(ENOSPC), CFileException::diskFull);
    // An errno without a cause of its own falls back to the generic one.
    EXPECT_EQ(CFileException::ErrnoToCause(EXDEV), CFileException::genericException);
}

TEST(Exceptions, ReportErrorGoesThroughTheReporter)
{
    CString shown;
    // The reporter's answer becomes the result of ReportError. The lambda refers to a local
    // variable, so it must be uninstalled before the test returns.
    SetExceptionReporter([&](const CString& text, UINT) { shown = text; return 2; });
    CArchiveException e(CArchiveException::endOfFile, "sticky.nte");
    EXPECT_EQ(e.ReportError(), 2);
    EXPECT_EQ(shown, "Unexpected end of file while reading sticky.nte.");
    CUserException silent;
    // Having no message of its own, this exception shows the fallback text.
    silent.ReportError(0, "fallback text");
    EXPECT_EQ(shown, "fallback text");
    SetExceptionReporter(nullptr);
}
