/*
 * Moves users between two parallel lists and turns the right-hand one into the outputs. The opener
 * fills the left list through Adicionar_Disponivel before showing the dialog, and the arrow
 * buttons or a double click then copy lines across or drop them. Choosing copies a line and leaves
 * the left list whole, so removing has nothing to put back. btnFiltrarClick writes the output
 * fields and accepts, and closing by Ok or Cancelar passes through done, which publishes those
 * fields as properties.
 */
#include "client/registers/UfrmPG_Envio_EMail_Destinatarios.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

namespace {

// Positions inside the hidden values of a line. They must match the order in which
// Adicionar_Disponivel passes them, login first and id second, or logins and ids would come back
// swapped.
constexpr int kDestinatarioLogin = 0;
constexpr int kDestinatarioId = 1;

} // namespace

TfrmPG_Envio_EMail_Destinatarios::TfrmPG_Envio_EMail_Destinatarios(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Envio_EMail_Destinatarios"));
    setWindowTitle(QStringLiteral("Selecione os Destinatários"));
    resize(640, 380);

    vx::FormBuilder form(this);
    auto listas = form.row();
    lboxEMail_Para_Descricao =
        listas.add(QStringLiteral("lboxEMail_Para_Descricao"), new vx::ParallelListBox(2), QStringLiteral("Disponíveis"));
    auto botoes = listas.group(QStringLiteral("pnlBotoes"), QString());
    btnMail_Selecionar = botoes.button(QStringLiteral("btnMail_Selecionar"), QStringLiteral(">"), [this] { btnMail_SelecionarClick(); });
    btnMail_Selecionar_Todos =
        botoes.button(QStringLiteral("btnMail_Selecionar_Todos"), QStringLiteral(">>"), [this] { btnMail_Selecionar_TodosClick(); });
    btnMail_Remover = botoes.button(QStringLiteral("btnMail_Remover"), QStringLiteral("<"), [this] { btnMail_RemoverClick(); });
    btnMail_Remover_Todos =
        botoes.button(QStringLiteral("btnMail_Remover_Todos"), QStringLiteral("<<"), [this] { btnMail_Remover_TodosClick(); });
    botoes.stretch();
    lboxEMail_Para_Descricao_Selecionado = listas.add(QStringLiteral("lboxEMail_Para_Descricao_Selecionado"),
                                                      new vx::ParallelListBox(2), QStringLiteral("Selecionados"));
    auto rodape = form.row();
    rodape.stretch();
    btnFiltrar = rodape.button(QStringLiteral("btnFiltrar"), QStringLiteral("Ok"), [this] { btnFiltrarClick(); });
    SpeedButton1 = rodape.button(QStringLiteral("SpeedButton1"), QStringLiteral("Cancelar"), [this] { reject(); });
    // Push buttons in a QDialog are auto-default, so without this Enter pressed in a list could
    // trigger one of them.
    for (QPushButton *b : {btnMail_Selecionar, btnMail_Selecionar_Todos, btnMail_Remover, btnMail_Remover_Todos, btnFiltrar, SpeedButton1})
        b->setAutoDefault(false);

    connect(lboxEMail_Para_Descricao, &QListWidget::itemDoubleClicked, this,
            [this] { vx::guarded([this] { btnMail_SelecionarClick(); }); });
    connect(lboxEMail_Para_Descricao_Selecionado, &QListWidget::itemDoubleClicked, this,
            [this] { vx::guarded([this] { btnMail_RemoverClick(); }); });
}

void TfrmPG_Envio_EMail_Destinatarios::Adicionar_Disponivel(const QString &Descricao, const QString &Login,
                                                           const QString &ID_Entidade)
{
    lboxEMail_Para_Descricao->addLine(Descricao, {Login, ID_Entidade});
}

void TfrmPG_Envio_EMail_Destinatarios::btnMail_SelecionarClick()
{
    const int linha = lboxEMail_Para_Descricao->currentRow();
    // The current row can remain set after its selection is gone, so both are tested; with no
    // current line the row is -1.
    if (linha < 0 || !lboxEMail_Para_Descricao->currentItem() || !lboxEMail_Para_Descricao->currentItem()->isSelected())
        return;
    const QString descricao = lboxEMail_Para_Descricao->text(linha);
    const QString login = lboxEMail_Para_Descricao->hidden(linha, kDestinatarioLogin);
    // A user goes in once: neither his description nor his login may be chosen already.
    auto *escolhidos = lboxEMail_Para_Descricao_Selecionado;
    // Both comparisons ignore outer blanks but not case: with "ana" chosen, " ana " is refused
    // while "Ana" goes in. A repeated user is skipped without a message.
    for (int i = 0; i < escolhidos->lineCount(); ++i)
        if (escolhidos->text(i).trimmed() == descricao.trimmed() || escolhidos->hidden(i, kDestinatarioLogin).trimmed() == login.trimmed())
            return;
    escolhidos->addLine(descricao, lboxEMail_Para_Descricao->hiddenValues(linha));
}

void TfrmPG_Envio_EMail_Destinatarios::btnMail_Selecionar_TodosClick()
{
    // Rebuilding from empty makes a second press give the same list instead of doubled lines, and
    // puts the chosen users in the order of the left list.
    lboxEMail_Para_Descricao_Selecionado->clearLines();
    for (int i = 0; i < lboxEMail_Para_Descricao->lineCount(); ++i)
        lboxEMail_Para_Descricao_Selecionado->addLine(lboxEMail_Para_Descricao->text(i), lboxEMail_Para_Descricao->hiddenValues(i));
}

void TfrmPG_Envio_EMail_Destinatarios::btnMail_RemoverClick()
{
    const int linha = lboxEMail_Para_Descricao_Selecionado->currentRow();
    if (linha >= 0 && lboxEMail_Para_Descricao_Selecionado->currentItem()->isSelected())
        lboxEMail_Para_Descricao_Selecionado->removeLine(linha);
}

void TfrmPG_Envio_EMail_Destinatarios::btnMail_Remover_TodosClick()
{
    lboxEMail_Para_Descricao_Selecionado->clearLines();
}

void TfrmPG_Envio_EMail_Destinatarios::btnFiltrarClick()
{
    auto *escolhidos = lboxEMail_Para_Descricao_Selecionado;
    // With nobody chosen the dialog stays open and the outputs keep their previous values.
    if (escolhidos->lineCount() == 0) {
        vx::information(QStringLiteral("Deve ser Selecionado algum Destinatário!"));
        lboxEMail_Para_Descricao->setFocus();
        return;
    }
    // The three outputs run in step, line by line. Lines Ana/ana/7 and Rui/rui/9 give "Ana;Rui",
    // "ana;rui" and the ids 7 and 9.
    Lista_Destinatario_Descricao = escolhidos->texts().join(u';');
    Lista_Destinatario_Login = escolhidos->hiddenList(kDestinatarioLogin).join(u';');
    Vetor_ID_Entidades_Selecionadas = escolhidos->hiddenList(kDestinatarioId);
    accept();
}

void TfrmPG_Envio_EMail_Destinatarios::done(int result)
{
    // Set before QDialog::done, which emits finished, so a listener on that signal already finds
    // them. After a Cancelar they hold whatever the last Ok stored, which is nothing in a fresh
    // dialog.
    setProperty("Lista_Destinatario_Descricao", Lista_Destinatario_Descricao);
    setProperty("Lista_Destinatario_Login", Lista_Destinatario_Login);
    setProperty("Vetor_ID_Entidades_Selecionadas", Vetor_ID_Entidades_Selecionadas);
    QDialog::done(result);
}

void registerWindows_UfrmPG_Envio_EMail_Destinatarios()
{
    vx::registerWindow<TfrmPG_Envio_EMail_Destinatarios>(QStringLiteral("TfrmPG_Envio_EMail_Destinatarios"));
}
