/*
 * Collects the extra data needed before a sales order is generated, using search windows, a text
 * box and a combo box. The constructor builds the controls and loads the destinations; the first
 * show then reads the caller's properties into the public fields and fills in the descriptions.
 * From there the handlers keep those fields current, and the fields, not the widgets, are the
 * state that counts. Every way of closing passes through done, which copies them back to
 * properties, so a caller must look at the dialog's result to tell OK from a dismissal.
 */
#include "client/sales/UfrmInformacoes_Complementares_Geracao_PV.h"

#include "client/sales/Controles_Vendas.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVariantList>

TfrmInformacoes_Complementares_Geracao_PV::TfrmInformacoes_Complementares_Geracao_PV(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmInformacoes_Complementares_Geracao_PV"));
    setWindowTitle(QStringLiteral("Informações Complementares Geração do Pedido de Venda"));
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtTipo_Pedido = Texto_Somente_Leitura(l1, QStringLiteral("Tipo Pedido"), QStringLiteral("edtTipo_Pedido"), 260);
    btnTipo_Pedido = Botao_Procura(l1, QStringLiteral("btnTipo_Pedido"), QStringLiteral("Procurar Tipo de Pedido"),
                                        [this] { btnTipo_PedidoClick(); });
    l1.stretch();
    auto l2 = form.row();
    edtCliente_Entrega = Texto_Somente_Leitura(l2, QStringLiteral("Terceiro para Entrega"), QStringLiteral("edtCliente_Entrega"), 260);
    btnProcurar_Cliente_Entrega = Botao_Procura(l2, QStringLiteral("btnProcurar_Cliente_Entrega"), QStringLiteral("Procurar Terceiro para Entrega"),
                                                     [this] { btnProcurar_Cliente_EntregaClick(); });
    l2.stretch();
    auto l3 = form.row();
    edtEmpresa_Fat_Transferencia = Texto_Somente_Leitura(l3, QStringLiteral("Faturamento Por"), QStringLiteral("edtEmpresa_Fat_Transferencia"), 260);
    btnEmpresa_Fat_Transferencia = Botao_Procura(l3, QStringLiteral("btnEmpresa_Fat_Transferencia"), QStringLiteral("Procurar Empresa de Faturamento"),
                                                      [this] { btnEmpresa_Fat_TransferenciaClick(); });
    l3.stretch();
    auto l4 = form.row();
    edtPedido_Compra_Cliente = l4.field<QLineEdit>(QStringLiteral("Ped.Comp.Cliente"), QStringLiteral("edtPedido_Compra_Cliente"));
    // Limits typing to 30 characters; text set by code is cut to the same length.
    edtPedido_Compra_Cliente->setMaxLength(30);
    edtPedido_Compra_Cliente->setFixedWidth(200);
    // Leaving the box copies its trimmed text to Pedido_Compra_Cliente, the value that done
    // publishes.
    vx::onFocusOut(edtPedido_Compra_Cliente, [this] { edtPedido_Compra_ClienteExit(); });
    dblkpID_Destino_Venda = l4.field<QComboBox>(QStringLiteral("Destino Venda"), QStringLiteral("dblkpID_Destino_Venda"));
    dblkpID_Destino_Venda->setFixedWidth(220);
    // The activated signal fires for a choice made by the user, not for setCurrentIndex, so the
    // preselection in FormShow does not run this handler.
    connect(dblkpID_Destino_Venda, &QComboBox::activated, this, [this] { dblkpID_Destino_VendaChange(); });
    l4.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnGerar_Pedido_Venda = botoes.button(QStringLiteral("btnGerar_Pedido_Venda"), QStringLiteral("OK"), [this] { btnGerar_Pedido_VendaClick(); });

    // FormCreate: the company's available sales destinations.
    Abrir_Tabela(cdsPG_Destino_Venda, QStringLiteral("SVD"), QStringLiteral("dspPV_PG_Destino_Venda"),
                 QStringLiteral("Select * From PG_Destino_Venda Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                     + QStringLiteral(" and Disponivel = 'S' Order By Descricao_Destino_Venda"));
    // The blank first entry carries 0, the same value as an unset ID_Destino_Venda. It must stay
    // at index 0, because FormShow falls back to that index.
    dblkpID_Destino_Venda->addItem(QString(), 0);
    for (cdsPG_Destino_Venda.first(); !cdsPG_Destino_Venda.eof(); cdsPG_Destino_Venda.next())
        dblkpID_Destino_Venda->addItem(cdsPG_Destino_Venda.fieldByName(QStringLiteral("Descricao_Destino_Venda"))->asString(),
                                       cdsPG_Destino_Venda.fieldByName(QStringLiteral("ID_Destino_Venda"))->asInteger());
}

// The caller's properties are set after construction, so they can't be read in the constructor. A
// dialog can be shown again after being hidden or minimized; shown_ keeps a later show from
// reloading the inputs over what the user has chosen since.
void TfrmInformacoes_Complementares_Geracao_PV::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmInformacoes_Complementares_Geracao_PV::FormShow()
{
    // An invalid variant means that no such property was set. The field then keeps its current
    // value instead of being overwritten with the 0 that toInt would give.
    auto inteiro = [this](const char *nome, int &destino) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            destino = v.toInt();
    };
    inteiro("ID_Tipo_Pedido_Venda", ID_Tipo_Pedido_Venda);
    inteiro("ID_Terceiro_Entrega", ID_Terceiro_Entrega);
    inteiro("ID_Empresa_Fat_Transferencia", ID_Empresa_Fat_Transferencia);
    inteiro("ID_Destino_Venda", ID_Destino_Venda);
    vx::takeProperty(this, "Pedido_Compra_Cliente", Pedido_Compra_Cliente);
    edtPedido_Compra_Cliente->setText(Pedido_Compra_Cliente);
    // The caller passes ids, so the descriptions are looked up here. An id of 0 means nothing
    // chosen: no query is run and the box stays empty.
    if (ID_Tipo_Pedido_Venda > 0)
        edtTipo_Pedido->setText(Select_Generico_Valor_SVD(
            QStringLiteral("Select Descricao_Tipo_Pedido_Venda From VD_Tipo_Pedido Where ID_Tipo_Pedido_Venda = ") + vx::sqlNumber(ID_Tipo_Pedido_Venda)));
    if (ID_Terceiro_Entrega > 0)
        edtCliente_Entrega->setText(
            Select_Generico_Valor_SVD(QStringLiteral("Select Razao_Social From PG_Terceiro Where ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro_Entrega)));
    // findData gives -1 when the id is not in the list, for instance a destination no longer
    // available. max(0, -1) then selects index 0, the blank entry, while a match at index 3 stays
    // 3.
    if (ID_Destino_Venda > 0)
        dblkpID_Destino_Venda->setCurrentIndex(std::max(0, dblkpID_Destino_Venda->findData(ID_Destino_Venda)));
}

// Builds the select for the order type search. With the behaviour off, the list is limited to
// types marked 'S' as available; with it on, the Where is left out and all types are listed. The
// aliases Codigo and Descricao name the two values the search hands back.
QString TfrmInformacoes_Complementares_Geracao_PV::Montar_SQL_Tipos_de_Pedido() const
{
    QString sql = QStringLiteral("Select ID_Tipo_Pedido_Venda as Codigo, Descricao_Tipo_Pedido_Venda as Descricao From VD_Tipo_Pedido");
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Tipos_de_PV_Nao_Disponiveis, false))
        sql += QStringLiteral(" Where Tipo_Pedido_Venda_Disponivel = 'S'");
    return sql + QStringLiteral(" Order By Ordem_de_Visualizacao");
}

void TfrmInformacoes_Complementares_Geracao_PV::btnTipo_PedidoClick()
{
    QString codigo, descricao;
    Abrir_Procura_Generica_SVD(Montar_SQL_Tipos_de_Pedido(), QStringLiteral("Tipo de Pedido"), codigo, descricao);
    // An empty code means nothing was picked, so the earlier type and its description both stay.
    if (codigo.trimmed().isEmpty())
        return;
    // The search returns the code as text; it is trimmed and converted before being kept as the
    // id.
    ID_Tipo_Pedido_Venda = codigo.trimmed().toInt();
    edtTipo_Pedido->setText(descricao);
}

// Opens the third-party search with two callbacks: the first sets its input property, the second
// reads the choice from its result properties. The id and the displayed name are replaced
// together, so they keep describing the same party.
void TfrmInformacoes_Complementares_Geracao_PV::btnProcurar_Cliente_EntregaClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &procura) { procura.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1}); },
        [this](QWidget &procura) {
            const int escolhido = procura.property("ID_Terceiro_Selecionado").toInt();
            // 0 means no party was selected, and the previous delivery party is kept.
            if (escolhido == 0)
                return;
            ID_Terceiro_Entrega = escolhido;
            edtCliente_Entrega->setText(procura.property("Razao_Social_Terceiro_Selecionado").toString());
        });
}

// Without the behaviour that allows billing by another company, the button does nothing and
// ID_Empresa_Fat_Transferencia keeps the value it had.
void TfrmInformacoes_Complementares_Geracao_PV::btnEmpresa_Fat_TransferenciaClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Faturamento_Outra_Empresa, false))
        return;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Procura_Empresa"), this, {}, [this](QWidget &procura) {
        // The search reports a choice through this flag; when it is false, the company id and name
        // are left alone.
        if (!procura.property("Empresa_Selecionada").toBool())
            return;
        ID_Empresa_Fat_Transferencia = procura.property("ID_Empresa").toInt();
        edtEmpresa_Fat_Transferencia->setText(procura.property("Nome_Fantasia_Empresa").toString());
    });
}

void TfrmInformacoes_Complementares_Geracao_PV::dblkpID_Destino_VendaChange()
{
    ID_Destino_Venda = dblkpID_Destino_Venda->currentData().toInt();
}

void TfrmInformacoes_Complementares_Geracao_PV::edtPedido_Compra_ClienteExit()
{
    Pedido_Compra_Cliente = edtPedido_Compra_Cliente->text().trimmed();
}

void TfrmInformacoes_Complementares_Geracao_PV::btnGerar_Pedido_VendaClick()
{
    // Pressing Enter can trigger OK while the text box still has the focus, so its exit handler
    // may not have run. Calling it here makes sure the last typed text reaches the field before
    // accept publishes it.
    edtPedido_Compra_ClienteExit();
    accept();
}

// accept, reject and the close box all end here. The properties are written before QDialog::done
// because that call emits the finished signal, and a listener must already find the final values.
void TfrmInformacoes_Complementares_Geracao_PV::done(int result)
{
    setProperty("ID_Tipo_Pedido_Venda", ID_Tipo_Pedido_Venda);
    setProperty("Pedido_Compra_Cliente", Pedido_Compra_Cliente);
    setProperty("ID_Terceiro_Entrega", ID_Terceiro_Entrega);
    setProperty("ID_Empresa_Fat_Transferencia", ID_Empresa_Fat_Transferencia);
    setProperty("ID_Destino_Venda", ID_Destino_Venda);
    QDialog::done(result);
}

// Makes the dialog available under its class name, the key that callers use to open it.
void registerWindows_UfrmInformacoes_Complementares_Geracao_PV()
{
    vx::registerWindow<TfrmInformacoes_Complementares_Geracao_PV>(QStringLiteral("TfrmInformacoes_Complementares_Geracao_PV"));
}
