/*
 * Creates Java objects and calls their methods by name, with strings as the only arguments, and
 * carries messages from Java back to the scene. The JniJavaBridge constructor finds or starts the
 * virtual machine and registers sendMessage as a native method; create then wraps an instance in a
 * JniObject, whose calls go through invoke. Everything shares g_machine, so a bridge must be
 * constructed before anything else here runs. Each JNI step that may throw is followed by rethrow,
 * since few JNI calls are allowed while an exception is pending.
 */
#include "platform/java/JniJavaBridge.h"

#include "engine/core/Engine.h"
#include "engine/ui/Toast.h"
#include "engine/world/World.h"

#include <jni.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvarra::platform {
namespace {

// Null until the first bridge is constructed, then kept for the life of the process and shared by
// later bridges.
JavaVM* g_machine = nullptr;

// A JNIEnv belongs to one thread, so it is looked up for each use and must not be stored. A thread
// that Java does not know yet is attached first.
JNIEnv& environment() {
    JNIEnv* env = nullptr;
    if (g_machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_EDETACHED) {
        g_machine->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
    }
    if (env == nullptr) {
        throw std::runtime_error("this thread cannot reach the Java side");
    }
    return *env;
}

/// Java's strings are UTF-16; its "UTF" calls use a variant of UTF-8 that spells characters beyond the first plane,
/// and the null character, otherwise. So texts cross as UTF-16, and an ill-formed byte becomes U+FFFD.
std::u16string utf16Of(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte's high bits give the length of the sequence; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1FU : length == 3 ? lead & 0x0FU : lead & 0x07U;
        bool wellFormed = length != 0 && at + length <= text.size();
        for (std::size_t i = 1; wellFormed && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            wellFormed = (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3FU);
        }
        // The least code point each length may spell, indexed by length, which rejects overlong
        // forms. C0 80 decodes to 0, below 0x80, so it is refused. Surrogates and values past
        // 0x10FFFF are refused as well.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        wellFormed = wellFormed && code >= kLeast[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!wellFormed) {
            result += u'\uFFFD';
            // Only one byte is skipped, so a valid character right after a broken lead is still
            // read. C0 80 therefore gives two U+FFFD.
            ++at;
            continue;
        }
        // Characters beyond the first plane need a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
        // whose upper bits give D83D and whose lower ten give DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (code >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FFU));
        } else {
            result += static_cast<char16_t>(code);
        }
        at += length;
    }
    return result;
}

std::string utf8Of(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t code = text[at];
        const bool paired = code >= 0xD800 && code <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
                            text[at + 1] <= 0xDFFF;
        // A high surrogate followed by a low one makes one character, and `++at` consumes the
        // second unit: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate on its own
        // becomes U+FFFD.
        if (paired) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++at] - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            result += static_cast<char>(0xC0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            result += static_cast<char>(0xE0 | (code >> 12));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | (code >> 18));
            result += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
}

// A null Java string reads as empty, so callers cannot tell the two apart. The length is passed on
// explicitly because GetStringChars promises no terminator.
std::string textOf(JNIEnv& env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    const jsize length = env.GetStringLength(text);
    const jchar* const characters = env.GetStringChars(text, nullptr);
    std::string result = utf8Of(std::u16string_view(reinterpret_cast<const char16_t*>(characters), length));
    env.ReleaseStringChars(text, characters);
    return result;
}

// Returns a local reference; in invoke the local frame releases it.
jstring javaText(JNIEnv& env, std::string_view text) {
    const std::u16string characters = utf16Of(text);
    return env.NewString(reinterpret_cast<const jchar*>(characters.data()), static_cast<jsize>(characters.size()));
}

/// Turns a pending Java exception into a C++ one.
void rethrow(JNIEnv& env) {
    if (env.ExceptionCheck() == JNI_FALSE) {
        return;
    }
    jthrowable const failure = env.ExceptionOccurred();
    // Cleared before the lookups below, which may not run with an exception pending. `failure`
    // still holds the object.
    env.ExceptionClear();
    jclass const throwable = env.FindClass("java/lang/Throwable");
    auto* const text = static_cast<jstring>(
        env.CallObjectMethod(failure, env.GetMethodID(throwable, "toString", "()Ljava/lang/String;")));
    const std::string message = textOf(env, text);
    env.DeleteLocalRef(failure);
    throw std::runtime_error(message.empty() ? "the Java side failed" : message);
}

// Java calls this on whatever thread it likes, so the texts are copied out here, while the
// references are valid, and the scene is touched only by the posted action. Without an engine the
// message is dropped.
void JNICALL sendMessage(JNIEnv* env, jclass /*messages*/, jstring object, jstring method, jstring argument) {
    std::string target = textOf(*env, object);
    std::string name = textOf(*env, method);
    std::string text = textOf(*env, argument);
    if (engine::Engine::exists()) {
        engine::Engine::current().actions().post(
            [target = std::move(target), name = std::move(name), text = std::move(text)] {
                engine::world().sendMessage(target, name, text);
            });
    }
}

/// Java's view of a list of strings as arguments: "(Ljava/lang/String;...)".
std::string signatureOf(std::size_t count, const char* result) {
    std::string signature = "(";
    for (std::size_t i = 0; i < count; ++i) {
        signature += "Ljava/lang/String;";
    }
    return signature + ")" + result;
}

// Owns the two global references it is given and deletes them at the end. They must be global,
// since local ones are bound to a thread and its frame.
class JniObject : public engine::JavaObject {
public:
    JniObject(jclass type, jobject instance) : m_type(type), m_instance(instance) {}
    ~JniObject() override {
        JNIEnv& env = environment();
        env.DeleteGlobalRef(m_instance);
        env.DeleteGlobalRef(m_type);
    }

    void call(const std::string& method, const std::vector<std::string>& arguments) override {
        invoke(method, arguments, "V");
    }

    std::string callForString(const std::string& method, const std::vector<std::string>& arguments) override {
        return invoke(method, arguments, "Ljava/lang/String;");
    }

private:
    std::string invoke(const std::string& method, const std::vector<std::string>& arguments, const char* result) {
        JNIEnv& env = environment();
        // Room for one string per argument and a few more references; three arguments ask for 11.
        // The guard below pops the frame on every way out, exceptions included, so repeated calls
        // do not pile up local references.
        env.PushLocalFrame(static_cast<jint>(arguments.size()) + 8);
        struct PopFrame {
            JNIEnv& env;
            ~PopFrame() { env.PopLocalFrame(nullptr); }
        } const pop{env};
        const std::string signature = signatureOf(arguments.size(), result);
        // The lookup needs the exact signature, so a Java method with other parameter or return
        // types counts as missing, and rethrow reports it.
        jmethodID const id = env.GetMethodID(m_type, method.c_str(), signature.c_str());
        rethrow(env);
        std::vector<jvalue> values(arguments.size());
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            values[i].l = javaText(env, arguments[i]);
        }
        // "V" is JNI's code for void, which needs a different call from one that returns an
        // object.
        if (result[0] == 'V') {
            env.CallVoidMethodA(m_instance, id, values.data());
            rethrow(env);
            return {};
        }
        auto* const answer = static_cast<jstring>(env.CallObjectMethodA(m_instance, id, values.data()));
        rethrow(env);
        return textOf(env, answer);
    }

    jclass m_type;
    jobject m_instance;
};

void registerMessages(JNIEnv& env) {
    jclass const messages = env.FindClass(JniJavaBridge::kMessagesClass);
    // The class is optional: without it, objects can still be created and called, but no messages
    // come back.
    if (messages == nullptr) {
        env.ExceptionClear();
        return;
    }
    const JNINativeMethod send{const_cast<char*>("send"),
                               const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                               reinterpret_cast<void*>(&sendMessage)};
    env.RegisterNatives(messages, &send, 1);
    rethrow(env);
}

} // namespace

JniJavaBridge::JniJavaBridge(const std::string& classPath) {
    if (g_machine == nullptr) {
        jsize count = 0;
        JNI_GetCreatedJavaVMs(&g_machine, 1, &count);
        if (count == 0) {
            std::string option = "-Djava.class.path=" + classPath;
            // `option` must outlive JNI_CreateJavaVM, which reads it by pointer. -Xrs keeps the
            // machine from taking over process signals such as interrupt and terminate.
            JavaVMOption options[] = {{option.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
            JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(std::size(options)), options, JNI_FALSE};
            JNIEnv* env = nullptr;
            if (JNI_CreateJavaVM(&g_machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
                // Left null so that a later bridge tries again.
                g_machine = nullptr;
                throw std::runtime_error("the Java virtual machine does not start");
            }
        }
    }
    registerMessages(environment());
}

std::unique_ptr<engine::JavaObject> JniJavaBridge::create(const std::string& className) {
    JNIEnv& env = environment();
    std::string path = className;
    // FindClass wants slashes: "a.b.C" becomes "a/b/C".
    std::ranges::replace(path, '.', '/');
    jclass const type = env.FindClass(path.c_str());
    rethrow(env);
    jmethodID const constructor = env.GetMethodID(type, "<init>", "()V");
    rethrow(env);
    jobject const instance = env.NewObject(type, constructor);
    rethrow(env);
    auto object = std::make_unique<JniObject>(static_cast<jclass>(env.NewGlobalRef(type)), env.NewGlobalRef(instance));
    env.DeleteLocalRef(instance);
    env.DeleteLocalRef(type);
    return object;
}

void JniJavaBridge::showToast(const std::string& text) {
    engine::showToast(text);
}

} // namespace kelvarra::platform
