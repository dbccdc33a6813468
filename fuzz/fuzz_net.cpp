// Fuzz target for the protocol of play across computers: any bytes are a
// message from a joiner and from a host, read by the one reader. What it
// takes must be a message its sender may send, with every number in its
// range and every text sendable as it is, and written back it must read
// again to the same message and the same bytes; what it refuses has a
// reason and a sentence for it.

#include "engine/board.h"
#include "engine/telek_table.h"
#include "fuzz_check.h"
#include "net/protocol.h"
#include "net/snapshot.h"

#include <QByteArray>

using namespace zv;
using namespace zv::net;

namespace {

bool sendableAsIs(const QString& text, qsizetype limit, TextLines lines = TextLines::One) {
    return sendableText(text, limit, lines) == text;
}

void checkSnapshot(const Snapshot& s) {
    ZV_CHECK(s.table.size() <= std::size_t(TelekRecordCount));
    ZV_CHECK(s.state.tablePath.isEmpty() && s.state.saveSlot == 0);
    ZV_CHECK(s.state.currentPlayer >= 0 && s.state.currentPlayer <= MaxPlayers);
    for (const PlayerState& p : s.state.players) {
        ZV_CHECK(p.field >= 0 && p.field < FieldCount);
        ZV_CHECK(sendableAsIs(p.name, PlayerNameLimit));
    }
    for (const TelekRecord& r : s.table) {
        ZV_CHECK(r.Owner >= 0 && r.Owner <= MaxPlayers);
        ZV_CHECK(r.Houses >= 0 && r.Houses <= HotelHouses);
        ZV_CHECK(sendableAsIs(r.Name, TelekNameLength));
    }
    stateDigest(s);
}

void checkTaken(const Message& m, Sender sender) {
    ZV_CHECK(sends(sender, m));
    std::visit(
        Overloaded{
            [](const Hello& h) {
                ZV_CHECK(h.protocol != ProtocolVersion ? !h.code.isEmpty() : isJoinCode(h.code));
                ZV_CHECK(!h.name.trimmed().isEmpty() && sendableAsIs(h.name, PlayerNameLimit));
            },
            [](const Welcome& w) {
                ZV_CHECK(w.seat >= 0 && w.seat <= MaxPlayers);
                checkSnapshot(w.snapshot);
            },
            [](const SnapshotMessage& s) { checkSnapshot(s.snapshot); },
            [](const EventMessage& e) { ZV_CHECK(sendable(e.event)); },
            [](const Question& q) {
                ZV_CHECK(q.id >= 1);
                if (const auto* n = std::get_if<ask::Notice>(&q.asked))
                    ZV_CHECK(sendableAsIs(n->text, NoticeTextLimit, TextLines::Many));
            },
            [](const Request& r) {
                ZV_CHECK(r.id >= 1 && r.player >= 1 && r.player <= MaxPlayers);
                ZV_CHECK(r.field >= 0 && r.field <= TelekRecordCount);
                ZV_CHECK(r.sales.size() <= std::size_t(DealSalesLimit));
                for (const SaleTerms& s : r.sales)
                    ZV_CHECK(s.price >= 0 && s.price <= 2147483647.0 && s.buyer >= 0 &&
                             s.buyer <= MaxPlayers);
            },
            [](const Verdict& v) {
                ZV_CHECK((v.outcome == Outcome::Refused) == (v.reason != Refusal::None));
            },
            [](const DisplayMessage& d) { ZV_CHECK(sendableDisplay(d.display) == d.display); },
            // A change taken is put on what a joiner holds whole.
            [](const DisplayChange& c) {
                ReadFailure failure;
                BoardDisplay held;
                ZV_CHECK(putDisplayChange(c.fields, held, failure));
                ZV_CHECK(sendableDisplay(held) == held);
            },
            [](const StateChange& c) {
                ReadFailure failure;
                Snapshot held;
                ZV_CHECK(putStateChange(c.fields, held.state, failure));
                checkSnapshot(held);
            },
            [](const auto&) {},
        },
        m);
}

void readAs(const QByteArray& bytes, Sender sender) {
    const ReadResult read = readMessage(bytes, sender);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        ZV_CHECK(failure->reason != ReadError::None);
        ZV_CHECK(!readErrorText(failure->reason).isEmpty());
        return;
    }
    const Message& m = std::get<Message>(read);
    checkTaken(m, sender);
    const QByteArray written = encodeMessage(m);
    // A number written in its shortest form can be longer than the input
    // wrote it; a message grown past the limit is not read again.
    const qsizetype limit = sender == Sender::Joiner ? JoinerMessageLimit : HostMessageLimit;
    if (written.size() > limit) return;
    const ReadResult again = readMessage(written, sender);
    ZV_CHECK(std::holds_alternative<Message>(again));
    ZV_CHECK(std::get<Message>(again) == m);
    ZV_CHECK(encodeMessage(std::get<Message>(again)) == written);
}

// A frame as a joiner reads it: a batch of host messages, each taken as
// its own message would be, and written again as the same batch.
void readFrameAs(const QByteArray& bytes, Sender sender) {
    const FrameResult read = readFrame(bytes, sender);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        ZV_CHECK(failure->reason != ReadError::None);
        return;
    }
    const std::vector<Message>& messages = std::get<std::vector<Message>>(read);
    ZV_CHECK(!messages.empty() && messages.size() <= std::size_t(BatchLimit));
    ZV_CHECK(sender == Sender::Host || messages.size() == 1);
    std::vector<QByteArray> written;
    for (const Message& m : messages) {
        checkTaken(m, sender);
        written.push_back(encodeMessage(m));
    }
    const QByteArray frame = written.size() == 1 ? written.front() : encodeBatch(written);
    const qsizetype limit = sender == Sender::Joiner ? JoinerMessageLimit : HostMessageLimit;
    if (frame.size() > limit) return;
    const FrameResult again = readFrame(frame, sender);
    ZV_CHECK(std::holds_alternative<std::vector<Message>>(again));
    ZV_CHECK(std::get<std::vector<Message>>(again) == messages);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readAs(bytes, Sender::Joiner);
    readAs(bytes, Sender::Host);
    readFrameAs(bytes, Sender::Host);
    return 0;
}
