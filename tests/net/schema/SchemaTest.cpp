/*
 * Pins the protobuf schema to exact wire bytes, so that a changed field number, type or enum value
 * fails here. JSON is parsed into a message and serialized, and hand-written bytes are parsed
 * back.
 */
#include "net/NetPacket.pb.h"

#include <google/protobuf/util/json_util.h>
#include <gtest/gtest.h>

namespace {

using google::protobuf::util::JsonStringToMessage;
using namespace std::string_literals;

template <typename Message>
std::string bytesOf(const std::string& json) {
    Message message;
    EXPECT_TRUE(JsonStringToMessage(json, &message).ok()) << json;
    return message.SerializeAsString();
}

TEST(Schema, WritesTheKnownBytes) {
    using namespace Packet;
    EXPECT_EQ(bytesOf<NetPacket>(R"({"opCode": "OP_UNKNOWN"})"), "");
    // Tag 08 is field 1 as a varint, 0D is 13; tag 12 is field 2 with a length, and the base64
    // text holds the single byte 01.
    EXPECT_EQ(bytesOf<NetPacket>(R"({"opCode": "GAME_RECONNECTED", "opData": "AQ=="})"), "\x08\x0D\x12\x01\x01");
    EXPECT_EQ(bytesOf<PlayerPacket>(R"({"cardAddFreq": 500})"), "\x80\x01\xF4\x03");
    EXPECT_EQ(bytesOf<PlayerPacket>(R"({"cards": [{}], "aiType": 2})"), "\x8A\x01\x00\xA8\x01\x02"s);
    // A negative int32 is sign-extended to 64 bits and takes ten varint bytes; a zigzag type would
    // write one.
    EXPECT_EQ(bytesOf<GameOpToServer>(R"({"x": -55})"), "\x10\xC9\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01");
    EXPECT_EQ(bytesOf<BackendGameStatusPacket>(R"({"players": [1, 2, 300]})"), "\x1A\x04\x01\x02\xAC\x02");
    EXPECT_EQ(bytesOf<BackendQueryGamePacket>(R"({"player": {}})"), "\x0A\x00"s);
    EXPECT_EQ(bytesOf<RoomPacket>(R"({"command": "READY_CANCEL"})"), "\x08\x0C");
}

TEST(Schema, ReadsWhatOtherWritersMaySend) {
    Packet::BackendGameStatusPacket unpacked;
    // The numbers come unpacked, each behind its own tag 18, and are written back packed.
    ASSERT_TRUE(unpacked.ParseFromString("\x18\x01\x18\x02\x18\xAC\x02"));
    EXPECT_EQ(unpacked.SerializeAsString(), "\x1A\x04\x01\x02\xAC\x02");

    Packet::GamePacket withField99;
    // 98 06 is 792, which is field 99 as a varint; the parser has to step over it to reach field
    // 1.
    ASSERT_TRUE(withField99.ParseFromString("\x98\x06\x01\x08\x07"));
    EXPECT_EQ(withField99.ackpacketid(), 7);

    Packet::CardPacket card;
    ASSERT_TRUE(card.ParseFromString(bytesOf<Packet::CardPacket>(R"({"cardId": 603, "cardId": 634})")));
    EXPECT_EQ(card.cardid(), 634);
}

TEST(Schema, RefusesTruncatedBytesAndUnknownKeys) {
    Packet::PlayerPacket player;
    // F4 has its continuation bit set, but no byte follows. The next case announces five bytes and
    // brings one.
    EXPECT_FALSE(player.ParseFromString("\x80\x01\xF4"));
    EXPECT_FALSE(player.ParseFromString("\x12\x05\x41"));
    EXPECT_FALSE(JsonStringToMessage(R"({"mana": 1})", &player).ok());
}

} // namespace
