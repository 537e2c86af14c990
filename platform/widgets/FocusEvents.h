#pragma once
// A window's own work when one of its controls gets or loses the keyboard focus (the
// classic OnEnter / OnExit). On leaving, the handler runs after the control has handled it,
// so a data-aware control has written its value by then. An exception in the handler is
// shown as the application shows it (vx::guarded).
//
//   vx::onFocusOut(dbedtCNPJ_Empresa, [this] { Validar_CNPJ(); });
//   vx::onFocusIn(dblkpCodigo_Estado, [this] { Exigir_Pais(); });

#include <functional>

class QWidget;

namespace vx {

void onFocusIn(QWidget *widget, std::function<void()> handler);
void onFocusOut(QWidget *widget, std::function<void()> handler);

} // namespace vx
