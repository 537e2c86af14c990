#pragma once
// The small toolbar of the windows that change settings kept on a third party's own row
// (fiscal parameters, managerial information): "Alterar", "Confirmar", "Cancelar" and "Sair",
// with their two states. Browsing: only "Alterar" and "Sair"; editing: only "Confirmar" and
// "Cancelar".

#include <functional>

class QKeyEvent;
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

// The keys of these windows (their key preview): Ctrl+A, Ctrl+S and Ctrl+C act as "Alterar",
// "Confirmar" and "Cancelar"; Escape cancels an edit and never closes the window; Enter
// confirms while editing. The action of the key, or an empty one for any other key.
std::function<void()> Acao_Tecla_Alteracao(const QKeyEvent &Tecla, bool Editando, std::function<void()> Alterar,
                                           std::function<void()> Confirmar, std::function<void()> Cancelar);
