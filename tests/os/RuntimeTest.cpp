/*
 * Checks a message-passing class registry: send() looks a selector up by name and signature, from
 * the object's class up through its ancestors. The fixture registers Animal and then Dog below it
 * before each test, so a test may change the methods of a class and see through send() which
 * implementation answers.
 */
#include "os/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace os::runtime {
namespace {

constexpr Selector<std::string()> kName{"name"};
constexpr Selector<std::string()> kSound{"sound"};
constexpr Selector<void(int)> kFeed{"feed:"};

struct Animal : Object {
    void feed(int grams) { eaten += grams; }
    int eaten = 0;
};
struct Dog : Animal {};
struct Puppy : Dog {};
struct Stone : Object {};

auto answering(const char* text) {
    return [text](Object&) { return std::string(text); };
}

class RuntimeTest : public testing::Test {
protected:
    RuntimeTest() {
        registerClass<Animal>("Animal")
            .method(kName, answering("animal"))
            .method(kSound, answering("..."))
            .method(kFeed, &Animal::feed);
        registerClass<Dog, Animal>("Dog").method(kSound, answering("woof"));
    }

    Animal animal;
    Dog dog;
};

TEST_F(RuntimeTest, ACallReachesTheNearestImplementation) {
    // Puppy has no registration, so the call falls to Dog, its nearest registered base, and gives
    // "woof" instead of "...".
    Puppy unregistered;
    EXPECT_EQ(send(animal, kSound), "...");
    EXPECT_EQ(send(dog, kSound), "woof");
    EXPECT_EQ(send(unregistered, kSound), "woof");

    EXPECT_TRUE(send(dog, kFeed, 200));
    EXPECT_EQ(dog.eaten, 200);
}

TEST_F(RuntimeTest, ACallThatNothingImplementsIsNotDelivered) {
    Stone stone;
    EXPECT_FALSE(send(stone, kFeed, 1));
    EXPECT_EQ(send(dog, Selector<int()>{"age"}), std::nullopt);
    EXPECT_FALSE(send(dog, Selector<void(double)>{kFeed.name}, 1.5)) << "same name, other signature";
    EXPECT_EQ(classNamed("Stone"), nullptr);
}

TEST_F(RuntimeTest, AddingAndExchangingNeverReplaceAnOwnMethodOrTouchAnAncestor) {
    Class& dogs = *classNamed("Dog");
    // Dog has its own kSound, so adding one is refused. It merely inherits kName, so an exchange
    // is refused too: it would have to reach into Animal.
    EXPECT_FALSE(dogs.addMethod(kSound, answering("meow")));
    EXPECT_FALSE(dogs.exchangeImplementations(kName, kSound));
    EXPECT_EQ(send(dog, kName), "animal");

    EXPECT_TRUE(dogs.addMethod(kName, answering("dog")));
    EXPECT_TRUE(dogs.exchangeImplementations(kName, kSound));
    EXPECT_EQ(send(dog, kName), "woof");
    EXPECT_EQ(send(dog, kSound), "dog");
    EXPECT_EQ(send(animal, kName), "animal");
}

TEST_F(RuntimeTest, RegisteringAgainExtendsTheClassAndAConflictIsRefused) {
    registerClass<Dog, Animal>("Dog").method(kName, answering("dog"));
    EXPECT_EQ(send(dog, kName), "dog");
    EXPECT_EQ(send(dog, kSound), "woof");

    struct Pebble : Stone {};
    // Four conflicts: a name taken by another type, a type known under another name, a known type
    // given without its superclass, and a superclass, Stone, that is not registered.
    EXPECT_THROW(registerClass<Stone>("Dog"), std::logic_error);
    EXPECT_THROW((registerClass<Dog, Animal>("Hound")), std::logic_error);
    EXPECT_THROW(registerClass<Dog>("Dog"), std::logic_error);
    EXPECT_THROW((registerClass<Pebble, Stone>("Pebble")), std::logic_error);
}

}  // namespace
}  // namespace os::runtime
