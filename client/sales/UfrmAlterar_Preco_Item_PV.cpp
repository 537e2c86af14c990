/*
 * Records a new unit price for one item of a sales order. The constructor builds the widgets, and
 * showing the window runs FormShow, which moves the caller's properties into the fields and fills
 * the labels and the old price. btnAlterarClick then sends old and new price in one XML command
 * and closes the window. Alteracao_Efetuada carries the outcome back, as a field and as a property
 * of the same name.
 */
#include "client/sales/UfrmAlterar_Preco_Item_PV.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TfrmAlterar_Preco_Item_PV::TfrmAlterar_Preco_Item_PV(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAlterar_Preco_Item_PV"));
    setWindowTitle(QStringLiteral("Alteração de Preço"));
    vx::FormBuilder form(this);
    lblPedido_Item = form.field<QLabel>(QStringLiteral("Pedido / Item: "), QStringLiteral("lblPedido_Item"));
    lblMaterial = form.field<QLabel>(QStringLiteral("Material: "), QStringLiteral("lblMaterial"));
    auto precos = form.row();
    edtPreco_Anterior = precos.field(QStringLiteral("Vlr. Unit. Anterior"), QStringLiteral("edtPreco_Anterior"), new vx::DBCalcEdit);
    edtPreco_Novo = precos.field(QStringLiteral("Vlr. Unit. (Novo)"), QStringLiteral("edtPreco_Novo"), new vx::DBCalcEdit);
    // Both editors get the same five-decimal format, so the old and the new price can be compared
    // digit by digit.
    for (vx::DBCalcEdit *e : {edtPreco_Anterior, edtPreco_Novo}) {
        e->setDisplayFormat(QStringLiteral("0.00000"));
        e->setDotAsComma(true);
        e->setFixedWidth(110);
    }
    edtPreco_Anterior->setReadOnly(true);
    precos.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnAlterar = botoes.button(QStringLiteral("btnAlterar"), QStringLiteral("Alterar"), [this] { btnAlterarClick(); });
}

void TfrmAlterar_Preco_Item_PV::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Running FormShow for them would set Alteracao_Efetuada back to false and move the
    // focus while the user is typing.
    if (!event->spontaneous())
        FormShow();
}

void TfrmAlterar_Preco_Item_PV::FormShow()
{
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    vx::takeProperty(this, "Preco_Anterior", Preco_Anterior);
    vx::takeProperty(this, "Descricao_Material", Descricao_Material);
    Alteracao_Efetuada = false;
    setProperty("Alteracao_Efetuada", false);
    // The order number is padded to six digits and the item to two, so order 123, item 4 reads
    // "000123/04".
    lblPedido_Item->setText(QStringLiteral("%1/%2").arg(ID_Pedido_Venda, 6, 10, QLatin1Char('0')).arg(ID_Pedido_Venda_Item, 2, 10, QLatin1Char('0')));
    lblMaterial->setText(Descricao_Material);
    edtPreco_Anterior->setValue(Preco_Anterior);
    edtPreco_Novo->setFocus();
}

// A new price above zero goes to the server; the caller reads the item again.
void TfrmAlterar_Preco_Item_PV::btnAlterarClick()
{
    // Zero, a negative price or an editor that yields zero ends here without a message, and the
    // window stays open for another try.
    const vx::Decimal novo = edtPreco_Novo->valueAsTyped();
    if (novo <= vx::Decimal())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("inserir_pedido_item_alteracao_preco"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"), QString::number(ID_Pedido_Venda_Item));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_alteracao_preco"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("preco_unitario_anterior"), vx::xmlNumber(Preco_Anterior));
    Adicionar_Elemento_XML(comando, QStringLiteral("preco_unitario_novo"), vx::xmlNumber(novo));
    Enviar_Comando_SVD(Texto_Comando_XML(comando));
    // Set before accept(), so that the caller finds the result as soon as the window closes.
    Alteracao_Efetuada = true;
    setProperty("Alteracao_Efetuada", true);
    accept();
}

void registerWindows_UfrmAlterar_Preco_Item_PV()
{
    vx::registerWindow<TfrmAlterar_Preco_Item_PV>(QStringLiteral("TfrmAlterar_Preco_Item_PV"));
}
