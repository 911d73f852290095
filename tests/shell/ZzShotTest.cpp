/*
 * Draws the frame and several dialogs offscreen and writes them as image files to be looked at; it
 * makes no assertions of its own.
 */
#include "FrameTestSupport.h"
#include "shell/cvtprefw.h"
#include "shell/ccredit.h"
#include "shell/chistdlg.h"
#include <cstdio>
#include <vector>
#include <functional>

namespace {
// Pixels are kept row by row from the top, so x, y is at y * w + x.
struct Img { int w, h; std::vector<COLORREF> px; };
// Copies a window and its visible descendants into the image, in the root's client coordinates. A
// hidden window ends the walk for everything below it.
void Paint(CWnd* wnd, Img& img, CWnd* root) {
    if (!wnd || !(wnd->GetStyle() & WS_VISIBLE)) return;
    CRect r; wnd->GetClientRect(&r);
    CPoint o(0,0); wnd->ClientToScreen(&o); CPoint ro(0,0); root->ClientToScreen(&ro);
    for (int y=0;y<r.Height();++y) for(int x=0;x<r.Width();++x){
        // A child whose origin is 100, 50 from the root's puts its pixel 3, 4 at 103, 54. Pixels
        // outside the root are dropped.
        int X=x+o.x-ro.x, Y=y+o.y-ro.y; if(X<0||Y<0||X>=img.w||Y>=img.h) continue;
        img.px[Y*img.w+X]=uitest::ClientPixel(wnd->m_hWnd,x,y);}
    std::vector<CWnd*> kids;
    for (CWnd* c = wnd->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) kids.push_back(c);
    // GetWindow lists the children from the top of the Z order down, so they are copied in reverse
    // and the topmost one overwrites those beneath it.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) Paint(*it, img, root);
}
void Save(CWnd* root, const char* path) {
    root->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect r; root->GetClientRect(&r); Img img{r.Width(), r.Height(), std::vector<COLORREF>(r.Width()*r.Height(), 0)};
    Paint(root, img, root);
    FILE* f = fopen(path, "wb"); fprintf(f, "P6 %d %d 255\n", img.w, img.h);
    // The binary PPM format wants red, green and blue as separate bytes in that order, with no
    // padding.
    for (COLORREF c : img.px) { unsigned char b[3]={GetRValue(c),GetGValue(c),GetBValue(c)}; fwrite(b,1,3,f);} fclose(f);
}
class Entry : public CHistoryItem { public: Entry(const char* t){SetWindowId(IDW_ARTICLE);SetTitle(t);} std::unique_ptr<CHistoryItem> Clone() const override {return std::make_unique<Entry>(*this);} };
}
TEST_F(FrameTest, ZzShot) {
    content.discOne = "/tmp/cl/sample/pages/";
    MakeFrame();
    frame->SendMessage(VTM_SETCAPTION, 0, reinterpret_cast<LPARAM>(new CString("Atlas of the World")));
    frame->SendMessage(VTM_STATUSTEXT, 0, reinterpret_cast<LPARAM>(new CString("A map of the world")));
    frame->GetToolbar()->SendMessage(VTM_TABPRESSED, 0, 1);
    uitest::ProcessMessages();
    Save(frame, "/tmp/s2/frame.ppm");
    frame->GetHistoryList()->Push(std::make_unique<Entry>("Aardvark"));
    frame->GetHistoryList()->Push(std::make_unique<Entry>(""));
    frame->GetHistoryList()->Push(std::make_unique<Entry>("Zebra"));
    // Each dialog is saved under the same name, so its picture has to be copied away before the
    // next one opens.
    uitest::SetModalDialogHandler([](CDialog& d){ Save(&d, "/tmp/s2/dialog.ppm"); });
    { CPreferencesDlg p(nullptr, &volumes); p.DoModal(); system("cp /tmp/s2/dialog.ppm /tmp/s2/prefs.ppm"); }
    { CHistoryDlg p(frame); p.DoModal(); system("cp /tmp/s2/dialog.ppm /tmp/s2/hist.ppm"); }
    { CCreditsDlg p(nullptr); p.DoModal(); system("cp /tmp/s2/dialog.ppm /tmp/s2/cred.ppm"); }
    // The command is sent and its messages are processed before the picture is taken, so the
    // second credits picture shows the dialog after it.
    uitest::SetModalDialogHandler([](CDialog& d){ d.SendMessage(WM_COMMAND, 11042, 0); uitest::ProcessMessages(); Save(&d, "/tmp/s2/dialog.ppm"); });
    { CCreditsDlg p(nullptr); p.DoModal(); system("cp /tmp/s2/dialog.ppm /tmp/s2/cred2.ppm"); }
}
