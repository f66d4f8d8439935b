#pragma once
// Whether any current touch is over an interface element, asked of the interface for each
// touch's finger; the mouse pointer is not asked. Taps on things in the halls leave alone what the
// visitor does on a panel.
bool AnyTouchOverInterface();
