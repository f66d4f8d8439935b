// The account forms against a loopback content API: what they send, how the controller's answer
// reaches the failure note and the loading panel, the picked picture, the sign-in menu's routing
// and the signed-in switch. Nothing secret reaches the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/UISpriteDownload.h"
#include "host/formats/Base64.h"
#include "host/media/Image.h"
#include "host/platform/PicturePicker.h"
#include "host/ui/TextWidget.h"
#include "tests/content/AccountFixture.h"
#include "tests/support/TestPictures.h"
#include "ui/account/UIEditProfile.h"
#include "ui/account/UILoggedInComponentsEnabler.h"
#include "ui/account/UILoginMenu.h"
#include "ui/account/UILoginPanel.h"
#include "ui/account/UIRegisterPanel.h"

namespace accounts {
namespace {

// The prefix is 22 characters long. Tests that search the log use substr(22, 40) to skip it and
// look for the picture's own characters, so another prefix here means changing those offsets too.
std::string PngDataUrl(int width, int height) {
    std::string png = testsupport::PngFile(width, height);
    return "data:image/png;base64," +
           host::base64::Encode({reinterpret_cast<const uint8_t*>(png.data()), png.size()});
}

// Builds the forms in code instead of loading a scene. The builders wire a form's references while
// its panel is hidden, because showing a form is what resets or fills its fields.
class AccountPanelsTest : public AccountTest {
protected:
    // The picker is reached through static calls and does not belong to a test's host, so what a
    // test left in it is cleared here.
    ~AccountPanelsTest() override { host::PicturePicker::Reset(); }

    // A hidden panel object of a form, with its loading panel and failure note (and its text).
    template <class T>
    T* Form(const std::string& name) {
        host::Object* panel = host->CreateObject(name);
        // Switched off before the component is added, so that the form is not shown half wired.
        // Whoever calls this activates the panel once its fields are set.
        panel->SetActive(false);
        auto* form = panel->AddComponent<T>();
        form->loadingPanel = host->CreateObject("Loading", panel);
        form->loadingPanel->SetActive(false);
        form->loginFailedNotification = host->CreateObject("FailedNote", panel);
        form->loginFailedNotification->SetActive(false);
        host::Object* note = form->loginFailedNotification.Get();
        // The text sits on a child of the note, which is where Note looks for it.
        host->CreateObject("Text", note)->AddComponent<host::TextWidget>();
        return form;
    }
    host::Ref<host::InputField> Field(host::Component* form, const std::string& name, bool password = false) {
        auto* field = host->CreateObject(name, &form->GetObject())->AddComponent<host::InputField>();
        if (password) field->contentType = host::InputField::ContentType::Password;
        return field;
    }
    // Each pair names a field by pointer to member, so one helper serves all the form types.
    // Fields that are not listed keep their text.
    template <class T>
    void Fill(T* form, std::vector<std::pair<host::Ref<host::InputField> T::*, std::string>> texts) {
        for (auto& [field, text] : texts) (form->*field)->SetText(text);
    }
    host::Picture* Picture(host::Object* parent) {
        return host->CreateObject("Picture", parent)->AddComponent<host::Picture>();
    }
    static std::string Note(AccountPanel* form) {
        return form->loginFailedNotification->template GetComponentInChildren<host::TextWidget>(true)->text;
    }
    // Asks for the object's own switch and not ActiveInHierarchy, so the result does not speak for
    // its parents.
    static bool Shown(const host::Ref<host::Object>& object) { return object->ActiveSelf(); }

    // Returns the form already shown, unlike ProfileFormOf.
    UILoginPanel* LoginPanel() {
        auto* form = Form<UILoginPanel>("LoginPanel");
        form->emailText = Field(form, "Email");
        form->passwordText = Field(form, "Password", true);
        form->successfullLoginEvent.AddListener([this] { ++successes; });
        form->GetObject().SetActive(true);
        return form;
    }
    // Wires the fields that the registration and edit forms have in common. The form comes back
    // hidden, because callers still add an old-password field, a default picture or a downloader
    // before they show it.
    template <class T>
    T* ProfileFormOf(const std::string& name) {
        auto* form = Form<T>(name);
        form->firstName = Field(form, "FirstName");
        form->surname = Field(form, "Surname");
        form->email = Field(form, "Email");
        form->password = Field(form, "Password", true);
        form->confirmPassword = Field(form, "ConfirmPassword", true);
        form->profilePic = Picture(&form->GetObject());
        form->successEvent.AddListener([this] { ++successes; });
        return form;
    }

    // Nothing secret in any line of the log.
    void ExpectLogFreeOf(const std::vector<std::string>& secrets) {
        // The match is a plain substring, and a failure prints the whole line. An empty secret
        // would be found in every line, so the list must hold real text.
        for (const std::string& line : log->Lines())
            for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    // Counts success events of the forms built here. GoogleTest makes a new fixture for each test,
    // so it starts at 0 and waiting for 1 means the first success.
    int successes = 0;
};

// Takes one panel through a refused and then an accepted sign-in, so the second attempt starts
// from the state that the failure left behind.
TEST_F(AccountPanelsTest, SignInSucceedsOrShowsTheServersMessageKeepingTheFields) {
    UILoginPanel* panel = LoginPanel();
    api.Answer("POST", "/api/login",
               {.status = 401, .body = R"({"message":"Wrong password","errors":{"password":["Check it"]}})"});
    Fill<UILoginPanel>(
        panel, {{&UILoginPanel::emailText, "ann@example.org"}, {&UILoginPanel::passwordText, "s3cret-pw"}});
    panel->LogIn();
    // No frame has been stepped yet, so the loading panel has to come up within LogIn itself.
    EXPECT_TRUE(Shown(panel->loadingPanel));
    ASSERT_TRUE(StepUntil([&] { return !Shown(panel->loadingPanel); }));
    EXPECT_TRUE(Shown(panel->loginFailedNotification));
    // The message comes first and the error text follows on a line of its own; the key "password"
    // is not shown.
    EXPECT_EQ(Note(panel), "Wrong password\nCheck it");
    EXPECT_EQ(panel->emailText->Text(), "ann@example.org");
    EXPECT_EQ(panel->passwordText->Text(), "s3cret-pw");
    EXPECT_EQ(successes, 0);
    // The body is compared as a whole, so an added key or another key order fails here too.
    EXPECT_EQ(api.Requests().back().body, R"({"email":"ann@example.org","password":"s3cret-pw"})");

    // The second attempt hides the note at once and, accepted, raises the success event.
    api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok-ann-41"})"});
    // An accepted sign-in needs two answers: the token first, then the visitor's record.
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
    panel->LogIn();
    // Checked before any frame, while the answer is still outstanding: the old note must not stay
    // up during a new attempt.
    EXPECT_FALSE(Shown(panel->loginFailedNotification));
    ASSERT_TRUE(StepUntil([&] { return successes == 1; }));
    EXPECT_FALSE(Shown(panel->loadingPanel));
    EXPECT_FALSE(Shown(panel->loginFailedNotification));
    EXPECT_TRUE(controller->IsLoggedin());

    // Shown again, the form starts empty.
    panel->GetObject().SetActive(false);
    // The texts typed above are still in the fields at this point, so it is hiding and showing the
    // panel that empties them.
    panel->GetObject().SetActive(true);
    EXPECT_EQ(panel->emailText->Text(), "");
    EXPECT_EQ(panel->passwordText->Text(), "");
    ExpectLogFreeOf({"s3cret-pw", "tok-ann-41"});
}

// LogInVK is answered through the facebook route, with the token that SocialLogin was told to
// give. Unlike LogIn, it must leave the loading panel hidden.
TEST_F(AccountPanelsTest, TheVkControlRunsTheFacebookSignInWithoutTheLoadingPanel) {
    host::SocialLogin::AnswerToken("fb-token-9");
    api.Answer("POST", "/api/social/facebook", {.status = 200, .body = R"({"token":"tok-fb-2"})"});
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
    UILoginPanel* panel = LoginPanel();
    // Switched on by hand, so that there is a note for LogInVK to hide.
    panel->loginFailedNotification->SetActive(true);
    panel->LogInVK();
    EXPECT_FALSE(Shown(panel->loginFailedNotification));
    EXPECT_FALSE(Shown(panel->loadingPanel));
    ASSERT_TRUE(StepUntil([&] { return successes == 1; }));
    EXPECT_TRUE(controller->IsLoggedin());
    ExpectLogFreeOf({"fb-token-9", "tok-fb-2"});
}

// The form does not judge its input: a malformed address and two different passwords are sent, and
// the refusal comes from the server's answer.
TEST_F(AccountPanelsTest, RegistrationSendsTheFieldsAsTypedAndShowsTheComposedMessage) {
    auto* panel = ProfileFormOf<UIRegisterPanel>("RegisterPanel");
    panel->GetObject().SetActive(true);
    api.Answer(
        "POST", "/api/register",
        {.status = 422,
         .body = R"({"message":"The given data was invalid.","errors":{"email":["The email is taken."],)"
                 R"("password":["The passwords differ."]}})"});
    Fill<UIRegisterPanel>(panel, {{&UIRegisterPanel::firstName, "Ann"},
                                  {&UIRegisterPanel::email, "not-an-address"},
                                  {&UIRegisterPanel::password, "pw-one"},
                                  {&UIRegisterPanel::confirmPassword, "pw-two"}});
    // The second pass shows that a refused form can be sent again and that the note's text is
    // replaced. Appending would double the lines.
    for (int attempt = 0; attempt < 2; ++attempt) {
        panel->Register();
        EXPECT_TRUE(Shown(panel->loadingPanel));
        ASSERT_TRUE(StepUntil([&] { return !Shown(panel->loadingPanel); }));
        EXPECT_TRUE(Shown(panel->loginFailedNotification));
        EXPECT_EQ(Note(panel), "The given data was invalid.\nThe email is taken.\nThe passwords differ.");
    }
    // The name is the first name, a blank and the surname, so an empty surname leaves "Ann " with
    // the blank at its end. Without a picked picture there is no "photo" key.
    EXPECT_EQ(
        api.Requests().back().body,
        R"({"email":"not-an-address","name":"Ann ","password":"pw-one","password_confirmation":"pw-two"})");
    EXPECT_EQ(panel->firstName->Text(), "Ann");
    EXPECT_EQ(panel->confirmPassword->Text(), "pw-two");
    ExpectLogFreeOf({"pw-one", "pw-two"});
}

// Follows a picture from the picker to the form, into the request, and out of the form again when
// it is reopened.
TEST_F(AccountPanelsTest, APickedPictureGoesWithTheRegistrationAndIsForgottenWhenShownAgain) {
    auto* panel = ProfileFormOf<UIRegisterPanel>("RegisterPanel");
    // The default is 2 pixels wide and the picked picture 3, so the width alone tells which one is
    // shown.
    panel->defaultProfilePic = host::Sprite::Create(host::Texture::Create(2, 2));
    panel->GetObject().SetActive(true);
    EXPECT_EQ(panel->profilePic->sprite, panel->defaultProfilePic.Get());

    const std::string picture = PngDataUrl(3, 2);
    ASSERT_TRUE(host::PicturePicker::Pick(picture));
    EXPECT_EQ(panel->newPicData, picture);
    ASSERT_NE(panel->profilePic->ShownSprite(), nullptr);
    EXPECT_NE(panel->profilePic->sprite, panel->defaultProfilePic.Get());
    EXPECT_EQ(panel->profilePic->ShownSprite()->texture->Width(), 3);

    api.Answer("POST", "/api/register", {.status = 200, .body = R"({"token":"tok-new"})"});
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
    panel->Register();
    ASSERT_TRUE(StepUntil([&] { return successes == 1; }));
    // The photo travels as the complete data URL, prefix included, exactly as it was picked.
    EXPECT_NE(RequestsTo("POST", "/api/register").at(0).body.find(R"("photo":")" + picture + "\""),
              std::string::npos);

    panel->GetObject().SetActive(false);
    EXPECT_FALSE(host::PicturePicker::Pick(picture));  // a hidden form takes no picture
    panel->GetObject().SetActive(true);
    EXPECT_EQ(panel->newPicData, "");
    EXPECT_EQ(panel->profilePic->sprite, panel->defaultProfilePic.Get());
    ExpectLogFreeOf({picture.substr(22, 40)});
}

// Gives the form one good picture and then three bad ones. Both the data to be sent and the sprite
// on screen must stay those of the good one.
TEST_F(AccountPanelsTest, APictureThatDoesNotDecodeChangesNothing) {
    auto* panel = ProfileFormOf<UIEditProfile>("EditProfile");
    panel->oldPassword = Field(panel, "OldPassword", true);
    panel->GetObject().SetActive(true);
    const std::string first = PngDataUrl(2, 2);
    // Calls the form directly instead of going through the picker, so only the form's own handling
    // is tested.
    panel->ReceiveImage(first);
    host::Sprite* shown = panel->profilePic->ShownSprite();
    ASSERT_NE(shown, nullptr);
    // Drops what the good picture may have logged, so the error looked for below can only come
    // from a bad one.
    log->Clear();

    // One pixel over the limit on one side only; a height of 1 keeps the picture small although it
    // is too wide.
    const std::string tooLarge = PngDataUrl(host::image::MAX_SIDE + 1, 1);
    // The three fail for different reasons: too large a side, a type other than PNG or JPEG, and
    // text that is no picture data.
    for (const std::string& bad : {tooLarge, std::string("data:image/gif;base64,R0lGODlh"),
                                   std::string("data:image/jpeg;base64,not-a-picture")}) {
        panel->ReceiveImage(bad);
        // The sprite is compared by pointer below, so even an equal picture that was built anew
        // would fail.
        EXPECT_EQ(panel->newPicData, first);
        EXPECT_EQ(panel->profilePic->ShownSprite(), shown);
    }
    // One matching line is enough here, so this does not tell which of the three pictures was
    // logged.
    EXPECT_TRUE(log->Contains("error: could not decode image")) << ::testing::PrintToString(log->Lines());
    ExpectLogFreeOf({tooLarge.substr(22, 40), "R0lGODlh"});
}

TEST_F(AccountPanelsTest, TheEditFormSplitsTheNameAtTheFirstBlank) {
    struct Case {
        std::string name, firstName, surname;
    };
    // Only the first blank separates. "Ann  Lee" has two, so the second stays at the front of the
    // surname; a name without a blank is all first name.
    const std::vector<Case> cases = {
        {"Ann Lee", "Ann", "Lee"},
        {"Ann van Lee", "Ann", "van Lee"},
        {"Ann  Lee", "Ann", " Lee"},
        {"Ann", "Ann", ""},
        {"", "", ""},
    };
    auto* panel = ProfileFormOf<UIEditProfile>("EditProfile");
    panel->oldPassword = Field(panel, "OldPassword", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The names are 7, 11, 8, 3 and 0 characters long, so each case signs in with a token of
        // its own, from "tok-7" to "tok-0".
        SignIn("tok-" + std::to_string(c.name.size()),
               R"({"user":{"email":"ann@example.org","name":")" + c.name + R"("}})");
        // Old text makes the cases without a surname count: the field has to be emptied, not just
        // left alone.
        panel->surname->SetText("left over");
        panel->password->SetText("typed before");
        panel->GetObject().SetActive(true);
        EXPECT_EQ(panel->firstName->Text(), c.firstName);
        EXPECT_EQ(panel->surname->Text(), c.surname);
        EXPECT_EQ(panel->email->Text(), "ann@example.org");
        EXPECT_EQ(panel->password->Text(), "");
        // The form reads the name when it is shown, so it must be hidden before the next case can
        // show it again.
        panel->GetObject().SetActive(false);
    }
}

// Saves twice, first refused and then accepted, without filling the form again in between.
TEST_F(AccountPanelsTest, SavingTheProfileSendsTheFormWithTheTokenAndLogsOnlyThePicturesLength) {
    SignIn("tok-ann-77", ANN_RECORD);
    auto* panel = ProfileFormOf<UIEditProfile>("EditProfile");
    panel->oldPassword = Field(panel, "OldPassword", true);
    panel->GetObject().SetActive(true);
    const std::string picture = PngDataUrl(2, 2);
    ASSERT_TRUE(host::PicturePicker::Pick(picture));
    // Only these two are typed. The first name and the address in the request come from the
    // signed-in record, which filled the form when it was shown.
    Fill<UIEditProfile>(panel,
                        {{&UIEditProfile::surname, "Lee-Ode"}, {&UIEditProfile::oldPassword, "old-pw-5"}});

    api.Answer("PUT", "/api/user", {.status = 422, .body = R"({"message":"Old password is wrong"})"});
    panel->SaveProfile();
    ASSERT_TRUE(StepUntil([&] { return !Shown(panel->loadingPanel); }));
    EXPECT_EQ(Note(panel), "Old password is wrong");
    auto put = RequestsTo("PUT", "/api/user").at(0);
    EXPECT_EQ(put.Header("Authorization"), "Bearer tok-ann-77");
    // The new password and its confirmation were left empty, and neither has a key in the body.
    EXPECT_EQ(put.body,
              R"({"email":"ann@example.org","name":"Ann Lee-Ode","old_password":"old-pw-5","photo":")" +
                  picture + "\"}");
    // The log gives the length of the whole data URL, prefix included, and none of its content.
    EXPECT_TRUE(
        log->Contains("info: newPicData: (a data URL of " + std::to_string(picture.size()) + " characters)"));

    // The accepting answer is a 201 with an empty object, so success must depend neither on status
    // 200 nor on a returned record.
    api.Answer("PUT", "/api/user", {.status = 201, .body = "{}"});
    panel->SaveProfile();
    ASSERT_TRUE(StepUntil([&] { return successes == 1; }));
    EXPECT_FALSE(Shown(panel->loginFailedNotification));
    ExpectLogFreeOf({"old-pw-5", "tok-ann-77", picture.substr(22, 40)});
}

// Sets up a race with a fixed outcome: the download of the stored picture is held at the server
// while the visitor picks another one, and is let go afterwards.
TEST_F(AccountPanelsTest, APictureTheVisitorPicksBeforeTheStoredOneArrivesIsTheOneShownAndSaved) {
    api.Answer("GET", "/pics/ann.png",
               {.body = testsupport::PngFile(4, 4), .contentType = "image/png", .held = true});
    // BaseUrl ends with a slash, so the path is added without one.
    SignIn("tok-ann-8", R"({"user":{"email":"ann@example.org","name":"Ann Lee","profilePicUrl":")" +
                            api.BaseUrl() + R"(pics/ann.png"}})");
    auto* panel = ProfileFormOf<UIEditProfile>("EditProfile");
    panel->oldPassword = Field(panel, "OldPassword", true);
    auto* downloader = panel->profilePic->GetObject().AddComponent<UISpriteDownload>();
    downloader->image = panel->profilePic;
    panel->GetObject().SetActive(true);
    // ReleaseHeld lets out only answers whose request has already arrived. Released before this
    // point, the picture would stay held.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo("GET", "/pics/ann.png").empty(); }));

    const std::string picture = PngDataUrl(2, 2);
    ASSERT_TRUE(host::PicturePicker::Pick(picture));
    api.ReleaseHeld();
    // Waits until the downloader has finished with the late answer; checked earlier, the picked
    // picture would pass simply because nothing had arrived yet.
    ASSERT_TRUE(StepUntil([&] { return downloader->RunningTaskCount() == 0; }));
    ASSERT_TRUE(panel->profilePic->sprite);
    // The stored picture is 4 pixels wide and the picked one 2.
    EXPECT_EQ(panel->profilePic->sprite->texture->Width(), 2) << "the picked picture, not the stored one";

    api.Answer("PUT", "/api/user", {.status = 201, .body = "{}"});
    panel->SaveProfile();
    ASSERT_TRUE(StepUntil([&] { return successes == 1; }));
    EXPECT_NE(RequestsTo("PUT", "/api/user").at(0).body.find(R"("photo":")" + picture + "\""),
              std::string::npos);
}

// Four listeners write down which event was raised, so one comparison checks the route, the order
// and that no other event came along.
TEST_F(AccountPanelsTest, TheSignInMenuRoutesOverTheExhibitPanelOrToItsOwnEvents) {
    host::Object* exhibitPanel = host->CreateObject("ExhibitPanel");
    host::Object* menuObject = host->CreateObject("LoginMenu");
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<UILoginMenu>();
    menu->exhibitPanel = exhibitPanel;
    menu->closeButton = host->CreateObject("Close", menuObject);
    menu->menuBackground = host->CreateObject("Background", menuObject);
    UILoginPanel* login = LoginPanel();
    // LoginPanel returns a form that is already shown; moved under the hidden menu, it keeps its
    // own switch on.
    login->GetObject().SetParent(menuObject);
    auto* registration = ProfileFormOf<UIRegisterPanel>("RegisterPanel");
    registration->GetObject().SetParent(menuObject);
    menu->loginPanel = login;
    menu->registerPanel = registration;
    std::vector<std::string> raised;
    menu->exhibitPanelBackAction.AddListener([&] { raised.push_back("exhibit back"); });
    menu->menuBackAction.AddListener([&] { raised.push_back("menu back"); });
    menu->exhibitPanelSuccesEvent.AddListener([&] { raised.push_back("exhibit success"); });
    menu->menuSucessEvent.AddListener([&] { raised.push_back("menu success"); });

    for (bool overExhibit : {true, false}) {
        SCOPED_TRACE(overExhibit ? "over the exhibit panel" : "from the menu bar");
        raised.clear();
        // Set before the menu is shown, because the background is chosen at that moment.
        exhibitPanel->SetActive(overExhibit);
        registration->GetObject().SetActive(true);  // left open the last time
        menuObject->SetActive(true);
        EXPECT_TRUE(Shown(menu->closeButton)) << "the visitor can always close the menu";
        EXPECT_EQ(Shown(menu->menuBackground), !overExhibit);
        EXPECT_TRUE(Shown(&login->GetObject())) << "it opens on the sign-in form";
        EXPECT_FALSE(Shown(&registration->GetObject()));
        // The success handlers are called directly, so no request is needed. Both forms must lead
        // to the same event: over the exhibit panel the list is "exhibit success" twice, then
        // "exhibit back".
        login->LoginSucessful();
        registration->LoginSucessful();
        menu->BackAction();
        const std::string where = overExhibit ? "exhibit " : "menu ";
        EXPECT_EQ(raised, (std::vector<std::string>{where + "success", where + "success", where + "back"}));
        // Hidden again so that the next pass really shows the menu anew.
        menuObject->SetActive(false);
    }

    // Back is decided when it is used.
    exhibitPanel->SetActive(true);
    raised.clear();
    menuObject->SetActive(true);
    // The menu was opened over the exhibit panel, which is closed before Back is used. A choice
    // remembered from opening would raise "exhibit back" here.
    exhibitPanel->SetActive(false);
    menu->BackAction();
    EXPECT_EQ(raised, std::vector<std::string>{"menu back"});
}

// The switch reads the signed-in state at two moments only, on being shown and in
// CheckLoggedStatus. Signing in or out by itself moves nothing.
TEST_F(AccountPanelsTest, SignedInObjectsFollowTheStateOnlyWhenShownOrChecked) {
    host::Object* holder = host->CreateObject("Holder");
    holder->SetActive(false);
    auto* enabler = holder->AddComponent<UILoggedInComponentsEnabler>();
    host::Object* signedInOnly = host->CreateObject("Profile");
    host::Object* signedOutOnly = host->CreateObject("SignIn");
    // The null entry stands for an empty slot in the list, which has to be passed over.
    enabler->loggedInObjects = {signedInOnly, nullptr};
    enabler->notLoggedObjects = {signedOutOnly};
    // The two objects are expected to be opposite at every check, so a switch that moves only one
    // of them fails.
    auto expectShown = [&](bool in) {
        EXPECT_EQ(signedInOnly->ActiveSelf(), in);
        EXPECT_EQ(signedOutOnly->ActiveSelf(), !in);
    };

    holder->SetActive(true);
    expectShown(false);
    SignIn("tok-ann-1", ANN_RECORD);
    expectShown(false);  // nothing changes while it stays shown
    enabler->CheckLoggedStatus();
    expectShown(true);

    controller->LogOut();
    // Signing out leaves the signed-in view up until the holder is hidden and shown again.
    expectShown(true);
    holder->SetActive(false);
    holder->SetActive(true);
    expectShown(false);
}

}  // namespace
}  // namespace accounts
