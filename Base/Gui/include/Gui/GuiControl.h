// GuiControl: the base of every control of the toolkit. It keeps the box
// (x by alignment, top y, width, height), colours and font, the required
// access level, visibility, focus and enabled state, the bindings to
// database items with the conditions that show, hide or enable the control,
// the painting protocol (a painted flag, buffered drawing through the back
// buffer) and the routing of keys and pointer actions; and renders the
// control as an absolutely positioned HTML element.
//
// Item keys are (id, unit, qualifier); unit -3 is the element of the own
// module instance, id -1 means no item. The "index" of a binding is its
// unit. Everything runs on the GUI process's thread.
#ifndef GUI_GUICONTROL_H
#define GUI_GUICONTROL_H

#include <functional>
#include <memory>
#include <vector>

#include "Gui/HtmlFormatter.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class ZelProcessBase;
class Menu;
class ControlContainer;
class ScreenKeyboardMail;

class GuiControl : public HtmlProducer {
public:
    // The binding form: the main item and a qualifier item whose long value
    // is the main item's qualifier (-1: none).
    GuiControl(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int width,
               int height, int qualifierItemId, bool inHtml);
    // The plain form: no bindings.
    GuiControl(int requiredLevel, ZelProcessBase* owner, int x, int y, int width, int height, bool inHtml);
    GuiControl(const GuiControl&) = default;
    GuiControl& operator=(const GuiControl&) = default;
    ~GuiControl() override;

    virtual bool hasFocus() { return m_focused; }
    virtual bool isVisible();
    virtual int getCentreX();
    virtual int getCentreY();
    virtual void attachMenu(Menu*) {}
    virtual void detachMenu(Menu*) {}
    virtual bool onMoveY(int) { return false; }
    virtual bool onMoveX(int) { return false; }
    virtual void rebindDataBase(int index, int moduleType);
    virtual void setIndex(int index);
    virtual void onBindingChange(const DataBaseIdent&) {}
    virtual void enable() { m_enabled = true; }
    virtual void disable() { m_enabled = false; }
    virtual void changeIndex(int index, int moduleType);
    virtual void onDataBaseChange(const DataBaseIdent& changed);
    virtual bool isSelectable(bool ignoreState);
    virtual void onControlEvent(GuiControl* sender);
    virtual void setTransparent(bool transparent) { m_transparent = transparent; }
    virtual bool onJog(int, double) { return false; }
    virtual bool contains(int x, int y);
    virtual bool isShownByCondition();
    virtual void onMouseDown(int, int) { handleKeyDown(-2); }
    virtual void onMouseUp(int, int) { handleKeyUp(-2); }
    virtual void onMouseDrag(int, int) {}
    virtual void onMouseDoubleClick(int, int) {}
    virtual void onWheelUp(int, int) {}
    virtual void onWheelDown(int, int) {}
    virtual bool handleKeyUp(int) { return false; }
    virtual void onUpdateRequest(int) {}
    virtual void prepare() {}
    virtual void onValueChanged() {}
    virtual bool onActivate() = 0;
    virtual bool onDeactivate() { return true; }
    virtual bool focusIn() { return false; }
    virtual void focusOut() {}
    virtual void draw() = 0;
    virtual bool handleKeyDown(int) { return false; }

    void paint(bool forced);
    void invalidate() { m_painted = false; }
    // Marks the control for drawing and paints it now.
    void redraw()
    {
        invalidate();
        paint(false);
    }
    bool isPainted() const { return m_painted; }
    void erase();
    void requestRepaint();
    void prepareOnce();
    bool activate(bool keepMask);
    bool deactivate(bool keepMask);
    bool takeFocus();
    void releaseFocus();
    bool handleKey(int key, bool up);
    void mouseAction(int x, int y, int action);
    bool jog(int clicks);
    bool acceptsInput();
    bool usesIndexedBinding();
    bool evaluateCondition(const DataBaseIdent& item, int expected, bool equal);
    bool isHiddenByMask();
    void subscribeValue();
    void unsubscribeValue();
    void setShowCondition(const DataBaseIdent& item, bool equal) { setShowCondition(item, 1, equal); }
    void setShowCondition(const DataBaseIdent& item, int expected, bool equal);
    void setEnableCondition(const DataBaseIdent& item, bool equal) { setEnableCondition(item, 1, equal); }
    void setEnableCondition(const DataBaseIdent& item, int expected, bool equal);
    void addBinding(const DataBaseIdent& item, int qualifierItemId);
    void applyTextColors(int style);
    void drawAccessLevelLabel();

    int getX() const { return m_x; }
    int getY() const { return m_y; }
    // The left edge of the control's area, whatever its alignment.
    int getLeft() const { return alignedLeft(m_align, m_x, m_width); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getRequiredLevel() const { return m_requiredLevel; }
    int getBackColor() const { return m_backColor; }
    void setX(int x);
    void setY(int y);
    void setWidth(int width) { m_width = width; }
    void setBackColor(int color) { m_backColor = color; }
    void setEditBackColor(int color) { m_editBackColor = color; }
    int getEditBackColor() const { return m_editBackColor; }
    void setBuffered(bool buffered) { m_buffered = buffered; }
    void setSelectable(bool selectable) { m_selectable = selectable; }
    void setContainer(ControlContainer* container) { m_container = container; }
    bool isEnabled() const { return m_enabled; }
    bool isHidden() const { return m_hidden; }
    const DataBaseIdent& getValueIdent() const { return m_valueIdent; }

    static int alignedLeft(int align, int x, int w);

    // Set by the code that builds the menus and by derived controls.
    int m_align = 0;
    int m_font = 0;
    int m_maskItemId = -1;
    int m_hideMask = 0;
    int m_updateTimerId = -1;
    int m_eventCode = 0;
    int m_textColor = 2;
    int m_altTextColor = 7;
    bool m_focused = false;
    double m_jogFactor = 1.0;
    double m_jogExponent = 2.0;

protected:
    // The screen keyboard menu for an edit field: posts the request to the
    // GUI process when the program has the menu (and accept, when given,
    // takes it), the field's edit background 4 while the menu is open;
    // false otherwise, the colour as it was: the field is edited in place.
    bool requestScreenKeyboard(long menuId, const ScreenKeyboardMail& request,
                               const std::function<bool(Menu*)>& accept = {});
    // At the loss of the focus: the edit background the keyboard's request
    // kept, if it kept one other than -1.
    void restoreEditBackColor();

    bool m_prepared = false;
    int m_valueType = -1;
    ControlContainer* m_container = nullptr;
    bool m_transparent = false;
    bool m_buffered = false;
    bool m_paintForced = false;
    bool m_inHtml;
    int m_pointerItemId = -1;
    std::shared_ptr<HtmlFormatter> m_htmlFormatter;
    bool m_indexFixed = false;
    int m_backColor = 1;
    int m_editBackColor = -1;
    int m_savedEditBackColor = -1;
    int m_maskIndex = 0;
    // A show or enable condition: its item (localised) and the item's
    // module type; it holds while the item's value is (equal) or is not
    // (not equal) the expected one.
    struct Condition {
        DataBaseIdent item = DataBaseIdent::own(-1);
        int expected = 1;
        bool equal = true;
        int moduleType = -1;
    };
    Condition m_show;
    Condition m_enable;
    int m_qualifierModuleType = -1;
    bool m_hidden = false;
    bool m_enabled = true;
    bool m_valueValid = false;
    int m_requiredLevel;
    DataBaseIdent m_qualifierIdent;
    int m_valueModuleType = -1;
    bool m_painted = false;
    DataBaseAccess m_db;
    ZelProcessBase* m_owner;
    DataBaseIdent m_valueIdent;
    bool m_bound;
    bool m_selectable = false;
    bool m_readOnly = false;
    int m_x;
    int m_y;
    int m_width;
    int m_height;
    std::vector<DataBaseIdent> m_bindings;
    std::vector<DataBaseIdent> m_bindingQualifiers;
    std::vector<int> m_bindingModuleTypes;
    std::vector<int> m_bindingQualifierModuleTypes;

private:
    static void setCondition(Condition& condition, const DataBaseIdent& item, int expected, bool equal);
    bool holds(const Condition& condition)
    {
        return evaluateCondition(condition.item, condition.expected, condition.equal);
    }
    void subscribe(const DataBaseIdent& item);
    void unsubscribe(const DataBaseIdent& item);
    // Hands the bound items to take with their module types (the value and
    // qualifier, when bound, with true): value, qualifier, the bindings and
    // their qualifiers, the show and enable conditions.
    template <class Take>
    void forEachItem(Take take);
    void renew(DataBaseIdent& item, int index);
    // Renews every bound item of the module type (the value and qualifier
    // invalidate the value) whose unit is other than the index, or is the
    // index.
    void renewItems(int index, int moduleType, bool otherUnit);
    void applyMask(int index, bool repaint);
    bool currentLevelReaches() const;
    // Whether the current level reaches the control and, unless the mask is
    // kept, the mask (taken anew into the hidden flag) shows it.
    bool levelAndMaskAllow(bool keepMask);
};

#endif
