#include "platform/java/JniJavaBridge.h"

#include "engine/core/Engine.h"
#include "engine/ui/Toast.h"
#include "engine/world/World.h"

#include <jni.h>

#include <algorithm>
#include <stdexcept>

namespace kelvarra::platform {
namespace {

JavaVM* g_machine = nullptr;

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

std::string textOf(JNIEnv& env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    const char* const characters = env.GetStringUTFChars(text, nullptr);
    std::string result(characters);
    env.ReleaseStringUTFChars(text, characters);
    return result;
}

/// Turns a pending Java exception into a C++ one.
void rethrow(JNIEnv& env) {
    if (env.ExceptionCheck() == JNI_FALSE) {
        return;
    }
    jthrowable const failure = env.ExceptionOccurred();
    env.ExceptionClear();
    jclass const throwable = env.FindClass("java/lang/Throwable");
    auto* const text = static_cast<jstring>(
        env.CallObjectMethod(failure, env.GetMethodID(throwable, "toString", "()Ljava/lang/String;")));
    const std::string message = textOf(env, text);
    env.DeleteLocalRef(failure);
    throw std::runtime_error(message.empty() ? "the Java side failed" : message);
}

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
        env.PushLocalFrame(static_cast<jint>(arguments.size()) + 8);
        struct PopFrame {
            JNIEnv& env;
            ~PopFrame() { env.PopLocalFrame(nullptr); }
        } const pop{env};
        const std::string signature = signatureOf(arguments.size(), result);
        jmethodID const id = env.GetMethodID(m_type, method.c_str(), signature.c_str());
        rethrow(env);
        std::vector<jvalue> values(arguments.size());
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            values[i].l = env.NewStringUTF(arguments[i].c_str());
        }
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
            JavaVMOption options[] = {{option.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
            JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(std::size(options)), options, JNI_FALSE};
            JNIEnv* env = nullptr;
            if (JNI_CreateJavaVM(&g_machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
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
