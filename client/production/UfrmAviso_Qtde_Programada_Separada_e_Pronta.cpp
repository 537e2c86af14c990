/*
 * Warns that the programmed quantity plus the current order exceeds what the sales order delivery
 * asked for, and lets the user go ahead or not. The opener passes its values as window properties
 * before showing the dialog; FormShow copies them into the fields and the three boxes. The answer
 * goes back the same way, in the property Confirmacao_Efetuada written by done. The dialog's own
 * result is no substitute, because the confirm button accepts even when the question after it is
 * answered no.
 */
#include "client/production/UfrmAviso_Qtde_Programada_Separada_e_Pronta.h"

#include "platform/format/Format.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfrmAviso_Qtde_Programada_Separada_e_Pronta::TfrmAviso_Qtde_Programada_Separada_e_Pronta(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAviso_Qtde_Programada_Separada_e_Pronta"));
    setWindowTitle(QStringLiteral("Confirmação  (Programação - Separação)"));
    // No border icons: neither close nor minimise; the two buttons end it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Without this the widget may not paint its own background, and the yellow set in the palette
    // would not be sure to show.
    setAutoFillBackground(true);
    QPalette cor = palette();
    cor.setColor(QPalette::Window, QColor(Qt::yellow));
    setPalette(cor);

    auto *coluna = new QVBoxLayout(this);
    auto *campos = new QWidget(this);
    vx::FormBuilder form(campos);
    // Makes the three boxes alike: three decimals and disabled, since they only display what the
    // opener passed.
    const auto edit = [&](const char *legenda, const char *nome) {
        auto *e = form.field<vx::DBCalcEdit>(QString::fromUtf8(legenda), QString::fromLatin1(nome));
        e->setDisplayFormat(QStringLiteral("0.000"));
        e->setEnabled(false);
        return e;
    };
    edtQtde_Programada_Separada_Pronta = edit("Qtde. Programada - Separada / Pronta: ", "edtQtde_Programada_Separada_Pronta");
    edtQtde_Solicitada_Ordem_Atual = edit("Quantidade Solicitada na Ordem Atual: ", "edtQtde_Solicitada_Ordem_Atual");
    edtQtde_PV_Item_Entrega = edit("Quantidade Total do PV/Item/Entrega: ", "edtQtde_PV_Item_Entrega");
    coluna->addWidget(campos);
    auto *botoes = new QHBoxLayout;
    btnEfetuar_Confirmacao = new QPushButton(QStringLiteral("Confirmar"), this);
    btnEfetuar_Confirmacao->setObjectName(QStringLiteral("btnEfetuar_Confirmacao"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addStretch();
    botoes->addWidget(btnEfetuar_Confirmacao);
    botoes->addWidget(btnCancelar);
    coluna->addLayout(botoes);
    vx::onClick(btnEfetuar_Confirmacao, [this] { btnEfetuar_ConfirmacaoClick(); });
    vx::onClick(btnCancelar, [this] { reject(); });
}

// Centres the dialog on the primary screen and loads the values on each showing, so the opener's
// properties must be set before that.
void TfrmAviso_Qtde_Programada_Separada_e_Pronta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog's own centre is subtracted to get its top left corner. On a free area of 1920 by
    // 1080 from the origin, a 400 by 200 dialog goes from centre (959, 539) to position (760,
    // 440).
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    vx::guarded([this] { FormShow(); });
}

// The properties are taken into the members first, as the boxes are filled from the members.
void TfrmAviso_Qtde_Programada_Separada_e_Pronta::FormShow()
{
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    vx::takeProperty(this, "Data_Entrega_Item_PV", Data_Entrega_Item_PV);
    // The quantities come as decimal text with a full stop (Decimal::toString of the opener).
    vx::takeProperty(this, "Quantidade_Solicitada", Quantidade_Solicitada);
    vx::takeProperty(this, "Qtde_Programada_Separada_Pronta", Qtde_Programada_Separada_Pronta);
    vx::takeProperty(this, "Qtde_Item_Entrega_PV", Qtde_Item_Entrega_PV);
    edtQtde_Programada_Separada_Pronta->setValue(Qtde_Programada_Separada_Pronta);
    edtQtde_Solicitada_Ordem_Atual->setValue(Quantidade_Solicitada);
    edtQtde_PV_Item_Entrega->setValue(Qtde_Item_Entrega_PV);
}

// Only a yes to the question sets the flag, but the dialog closes either way; a no has the same
// effect for the opener as the cancel button.
void TfrmAviso_Qtde_Programada_Separada_e_Pronta::btnEfetuar_ConfirmacaoClick()
{
    if (vx::confirm(QStringLiteral("Quantidade Programada (Separada / Pronta) + Quantidade da Ordem Atual excede Quantidade solicitada "
                                   "no PV/Item/Entrega! Confirma mesmo assim? ")))
        Confirmacao_Efetuada = true;
    accept();
}

// Both accept and reject end in done, so the answer is published whichever way the dialog closes.
// It is set before the base call, which hides the dialog and emits its finishing signals, so that
// whoever reacts to them already finds it.
void TfrmAviso_Qtde_Programada_Separada_e_Pronta::done(int result)
{
    setProperty("Confirmacao_Efetuada", Confirmacao_Efetuada);
    QDialog::done(result);
}

// Must run before the window is opened by name; the registered text is the name openers have to
// use.
void registerWindows_UfrmAviso_Qtde_Programada_Separada_e_Pronta()
{
    vx::registerWindow<TfrmAviso_Qtde_Programada_Separada_e_Pronta>(QStringLiteral("TfrmAviso_Qtde_Programada_Separada_e_Pronta"));
}
