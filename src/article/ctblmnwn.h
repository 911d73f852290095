#pragma once
// CTableMainWin: the table main window (8004, "Main Table Window"). It
// shows one table of the article window's document: the grid pane over the
// footnote pane (80 and 20 per cent of the space above the 57-pixel button
// band, the grid alone when the table has no footnotes), the buttons
// back to the article, footnotes on and off, print and sticky note, and
// the note icon when the table has a note.

#include "annotationrules/csnpos.h"
#include "article/ctblfoot.h"
#include "article/ctbltext.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "shell/CPalMnWn.h"
#include "toolkit/crollbtn.h"

#include <memory>

class CArticleDocument;
class CDC;
class CArticleTable;
class CStickyNoteManagerWin;

class CTableMainWin : public CVTMainWin {
public:
    CTableMainWin();
    ~CTableMainWin() override;

    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override;
    void Print() override { PrintTable(); }
    BOOL CanPrint() override { return TRUE; }
    void Activate(BOOL becomingCurrent) override;

    // Shows the document's current table; the window shares the document
    // while it shows it.
    void ShowTable(std::shared_ptr<CArticleDocument> document);

    CTableTextWin& GetGridPane() { return m_grid; }
    CTableFootnotesWin& GetFootnotePane() { return m_footnotes; }
    CDibButton& GetFootnotesOnButton() { return m_footnotesOnButton; }
    CDibButton& GetBackButton() { return m_backButton; }
    const CArticleTable* GetTable() const { return m_table.get(); }
    bool HasFootnotes() const;
    // Set from creation until a table is shown and while one is loaded:
    // painting and resizing then do nothing.
    bool IsBusy() const { return m_busy; }
    // The screen style of the table shown (its fonts come with the first).
    const TablePaneStyle& GetScreenStyle() const { return m_style; }

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    LRESULT OnShowTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnStickyNoteState(WPARAM wParam, LPARAM lParam);
    LRESULT OnStickyNotesChanged(WPARAM wParam, LPARAM lParam);
    void OnBackToArticle();
    // The white client and the button band, with the footnotes' connector
    // when `connector` is set and the footnotes show.
    void PaintBackground(CDC& dc, bool connector);
    void OnFootnotesOn() { ShowFootnotes(true); }
    void OnFootnotesOff() { ShowFootnotes(false); }
    void OnStickyNote();
    void ShowFootnotes(bool show);
    void QueryTableNote();
    BOOL CreateButtons();
    // The screen fonts and their metrics, made with the first table shown:
    // the window is made hidden at start-up and may never show one.
    void CreateFonts();
    void LayOutPanes();
    // Printing (ctblprint.cpp).
    void PrintTable();

    CTableTextWin m_grid;
    CTableFootnotesWin m_footnotes;
    CDibButton m_backButton;
    CDibButton m_footnotesOnButton;
    CDibButton m_footnotesOffButton;
    CRollButton m_printButton;
    CRollButton m_noteButton;
    CStatic m_noteIcon;
    CSize m_textButtonSize{128, 33};
    CSize m_iconButtonSize{56, 37};
    CFont m_fonts[3];
    bool m_fontsMade = false;
    std::unique_ptr<CStickyNoteManagerWin> m_notes;
    CStickyPosition m_tablePosition;
    BOOL m_notePresent = FALSE;
    bool m_footnotesHidden = false;
    bool m_busy = false;
    TablePaneStyle m_style;
    std::shared_ptr<CArticleDocument> m_document;
    std::unique_ptr<CArticleTable> m_table;
    bool m_created = false;
};
