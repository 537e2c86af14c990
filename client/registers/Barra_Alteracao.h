#pragma once
// The small toolbar of the windows that change settings kept on a third party's own row
// (fiscal parameters, managerial information): "Alterar", "Confirmar", "Cancelar" and "Sair",
// with their two states. Browsing: only "Alterar" and "Sair"; editing: only "Confirmar" and
// "Cancelar".

#include <functional>

class QToolButton;
namespace vx {
class FormBuilder;
}

struct Barra_Alteracao {
    QToolButton *btnAlterar = nullptr;
    QToolButton *btnConfirmar = nullptr;
    QToolButton *btnCancelar = nullptr;
    QToolButton *btnSair = nullptr;

    void Editando(bool Sim) const;
};

Barra_Alteracao Criar_Barra_Alteracao(vx::FormBuilder &form, std::function<void()> Alterar, std::function<void()> Confirmar,
                                      std::function<void()> Cancelar, std::function<void()> Sair);
