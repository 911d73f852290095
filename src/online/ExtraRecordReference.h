#pragma once
// What opening an extra of the online extras index "flag.upd" asks for,
// shared by the Online Extras tab and the Plus window. A web-site record
// (category "WS" in any case) is handed to CCloud, which opens its address
// in the browser, and gives no reference. Any other record gives a new
// COnlineReference, owned by the caller, to the record's received file: an
// article with the record's subjects and title, which the caller posts to
// the frame. A record whose id names no article shows a message and throws
// the framework's user exception.

#include <memory>

class COnlineReference;
class CPipeRecord;

std::unique_ptr<COnlineReference> ReferenceOfExtraRecord(const CPipeRecord& record);
