# kelvarra::messages, the code generated from the schema, which any floor may use:
#   "net/NetPacket.pb.h"   the types, in the namespace Packet
#   "net/PacketFwd.pb.h"   their forward declarations, for our own headers
#
# The schema has no package, and a package is the only way to give the C++ types a namespace. So the compiler is given a
# copy that names one. That changes nothing on the wire.

block()
    set(schema ${PROJECT_SOURCE_DIR}/src/net/NetPacket.proto)
    set(generated ${PROJECT_BINARY_DIR}/generated)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${schema})

    file(READ ${schema} text)
    file(CONFIGURE OUTPUT ${generated}/net/NetPacket.proto CONTENT "${text}\npackage Packet;\n")

    file(STRINGS ${schema} declarations REGEX "^(message|enum) ")
    list(TRANSFORM declarations REPLACE "^message ([A-Za-z]+).*" "class \\1")
    list(TRANSFORM declarations REPLACE "^enum ([A-Za-z]+).*" "enum \\1 : int")
    list(JOIN declarations ";\n" forward)
    file(CONFIGURE OUTPUT ${generated}/net/PacketFwd.pb.h
        CONTENT "#pragma once\nnamespace Packet {\n${forward};\nclass GameResultPacket_PlayerScorePacket;\n}\n")

    add_custom_command(
        OUTPUT ${generated}/net/NetPacket.pb.h ${generated}/net/NetPacket.pb.cc
        COMMAND ${KELVARRA_PROTOC} --cpp_out=. net/NetPacket.proto
        DEPENDS ${generated}/net/NetPacket.proto
        WORKING_DIRECTORY ${generated}
        COMMENT "Generating the messages")
    add_library(kelvarra_messages STATIC ${generated}/net/NetPacket.pb.cc)
    add_library(kelvarra::messages ALIAS kelvarra_messages)
    set_target_properties(kelvarra_messages PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
    target_include_directories(kelvarra_messages SYSTEM PUBLIC ${generated})
    target_compile_options(kelvarra_messages PRIVATE -w)
    target_link_libraries(kelvarra_messages PUBLIC deps::protobuf)
endblock()
