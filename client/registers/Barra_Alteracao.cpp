/*
 * Builds a four-button toolbar, switches it between browsing and editing, and maps key presses to
 * the same actions. The bar is returned in the browsing state as a plain set of button pointers,
 * and the window calls Editando at each change of mode. The key function only picks an action;
 * running it is left to the caller.
 */
#include "client/registers/Barra_Alteracao.h"

#include "platform/widgets/FormBuilder.h"

#include <QKeyEvent>
#include <QToolButton>

void Barra_Alteracao::Editando(bool Sim) const
{
    btnAlterar->setEnabled(!Sim);
    btnSair->setEnabled(!Sim);
    btnConfirmar->setEnabled(Sim);
    btnCancelar->setEnabled(Sim);
}

Barra_Alteracao Criar_Barra_Alteracao(vx::FormBuilder &form, std::function<void()> Alterar, std::function<void()> Confirmar,
                                      std::function<void()> Cancelar, std::function<void()> Sair)
{
    auto bar = form.toolBar(QStringLiteral("Too_padrao"));
    Barra_Alteracao b;
    b.btnAlterar = bar.button(QStringLiteral("btnAlterar"), QStringLiteral("alterar"), QStringLiteral("Alterar|Alterar <CTRL+A>"),
                              std::move(Alterar));
    b.btnConfirmar = bar.button(QStringLiteral("btnConfirmar"), QStringLiteral("confirmar"),
                                QStringLiteral("Confirmar|Confirmar <CTRL+S>"), std::move(Confirmar));
    b.btnCancelar = bar.button(QStringLiteral("btnCancelar"), QStringLiteral("cancelar"), QStringLiteral("Cancelar|Cancelar <CTRL+C>"),
                               std::move(Cancelar));
    bar.separator();
    b.btnSair = bar.button(QStringLiteral("btnSair"), QStringLiteral("sair"), QStringLiteral("Sair|Sair"), std::move(Sair));
    b.Editando(false);
    return b;
}

std::function<void()> Acao_Tecla_Alteracao(const QKeyEvent &Tecla, bool Editando, std::function<void()> Alterar,
                                           std::function<void()> Confirmar, std::function<void()> Cancelar)
{
    // Enter on the numeric keypad carries the keypad modifier, which would otherwise fail the
    // comparison with NoModifier below.
    const Qt::KeyboardModifiers mods = Tecla.modifiers() & ~Qt::KeypadModifier;
    // Editando is tested for Enter alone. The other keys return their action in both states, so
    // the caller or the action has to allow for that.
    if (mods == Qt::ControlModifier && Tecla.key() == Qt::Key_A)
        return Alterar;
    if (mods == Qt::ControlModifier && Tecla.key() == Qt::Key_S)
        return Confirmar;
    if (mods == Qt::ControlModifier && Tecla.key() == Qt::Key_C)
        return Cancelar;
    if (mods == Qt::NoModifier && Tecla.key() == Qt::Key_Escape)
        return Cancelar;
    if (mods == Qt::NoModifier && (Tecla.key() == Qt::Key_Return || Tecla.key() == Qt::Key_Enter) && Editando)
        return Confirmar;
    // The caller has to test the result before calling it, because calling an empty std::function
    // throws.
    return {};
}
