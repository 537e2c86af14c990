// "Gerar PV": the quotation becomes a sales order. The complementary dialog collects the order's
// own values, "criar_pedido_de_venda" makes its header and the order window opens on it in its
// quotation mode, where the item is entered from the quotation and linked to it.

#include "client/sales/UfrmVD_Cotacao.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>

// Works through gates in order: a current quotation, the user's confirmation, the required fields,
// the complementary dialog and its values. Each failed gate returns before
// Criar_Pedido_Venda_da_Cotacao sends anything to the server.
void TfrmVD_Cotacao::btnGerar_Pedido_VendaClick()
{
    if (!cdsVD_Cotacao.active() || cdsVD_Cotacao.isEmpty())
        return;
    if (!vx::confirm(QStringLiteral("Confirma Geração do Pedido de Venda?")))
        return;
    const std::pair<const char *, const char *> exigidos[] = {{"ID_Representante", "Informe o Representante!"},
                                                              {"ID_Terceiro", "Informe o Cliente!"},
                                                              {"ID_Condicao_Pagamento", "Informe a Condição de Pagamento!"},
                                                              {"ID_Tipo_Distribuicao", "Informe o Tipo de Distribuição!"},
                                                              {"ID_Embalagem", "Informe o Tipo de Embalagem!"}};
    // Stops at the first empty field, so the user sees one message at a time, in the order of the
    // list. With both representative and customer empty, the representative is asked for.
    for (const auto &[campo, mensagem] : exigidos)
        if (Campo(campo)->isNull()) {
            vx::information(QString::fromUtf8(mensagem));
            return;
        }
    // The starting values are set again on each generation, so choices made for an earlier order
    // do not carry over. Delivery starts as the quotation's own customer.
    ID_Tipo_Pedido_Venda = 1;
    ID_Terceiro_Entrega = int(Campo("ID_Terceiro")->asInteger());
    ID_Destino_Venda = 1;
    ID_Empresa_Fat_Transferencia = 0;
    Pedido_Compra_Cliente.clear();
    // The first function fills the dialog and the second reads it back, both through Qt properties
    // found by name. The names must match the dialog's exactly, since the compiler does not check
    // them.
    const int resultado = vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmInformacoes_Complementares_Geracao_PV"), this,
        [this](QWidget &dialogo) {
            dialogo.setProperty("ID_Tipo_Pedido_Venda", ID_Tipo_Pedido_Venda);
            dialogo.setProperty("ID_Terceiro_Entrega", ID_Terceiro_Entrega);
            dialogo.setProperty("ID_Destino_Venda", ID_Destino_Venda);
            dialogo.setProperty("ID_Empresa_Fat_Transferencia", ID_Empresa_Fat_Transferencia);
            dialogo.setProperty("Pedido_Compra_Cliente", Pedido_Compra_Cliente);
        },
        [this](QWidget &dialogo) {
            ID_Tipo_Pedido_Venda = dialogo.property("ID_Tipo_Pedido_Venda").toInt();
            Pedido_Compra_Cliente = dialogo.property("Pedido_Compra_Cliente").toString();
            ID_Terceiro_Entrega = dialogo.property("ID_Terceiro_Entrega").toInt();
            ID_Empresa_Fat_Transferencia = dialogo.property("ID_Empresa_Fat_Transferencia").toInt();
            ID_Destino_Venda = dialogo.property("ID_Destino_Venda").toInt();
        });
    // Closed by its close box the dialog makes no order.
    if (resultado != QDialog::Accepted)
        return;
    // A property that is absent or not numeric is read as 0 and is caught here too. The transfer
    // company and the customer's order number may stay 0 and empty.
    if (ID_Tipo_Pedido_Venda <= 0 || ID_Terceiro_Entrega <= 0 || ID_Destino_Venda <= 0) {
        vx::information(QStringLiteral("Deve ser informado o Tipo do Pedido de Venda, Terceiro de Entrega e Destino de Venda!"));
        return;
    }
    Criar_Pedido_Venda_da_Cotacao();
    // Runs after a refused order as well, because the creation method returns no result to test.
    Abrir_Cotacoes(false);
}

// Sends the order header built from the quotation and the dialog's values, then opens the order
// window on the id in the reply. The members set by btnGerar_Pedido_VendaClick must be filled
// before this call.
void TfrmVD_Cotacao::Criar_Pedido_Venda_da_Cotacao()
{
    // A null field goes to the server as 0, so the element has a number in either case.
    auto inteiro = [this](const char *nome) {
        const vx::Field *f = Campo(nome);
        return QString::number(f->isNull() ? qint64(0) : f->asInteger());
    };
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("criar_pedido_de_venda"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_tipo_pedido_venda"), QString::number(ID_Tipo_Pedido_Venda));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_terceiro"), inteiro("ID_Terceiro"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_terceiro_entrega"), QString::number(ID_Terceiro_Entrega));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_representante"), inteiro("ID_Representante"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_destino_venda"), QString::number(ID_Destino_Venda));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_responsavel_emissao_pv"), inteiro("ID_Resp_Emissao_CT"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_condicao_pagamento"), inteiro("ID_Condicao_Pagamento"));
    // Derived from the distribution type rather than asked for: type 1 sends 2, and any other type
    // sends 1.
    Adicionar_Elemento_XML(xml, QStringLiteral("id_responsavel_frete"),
                           Campo("ID_Tipo_Distribuicao")->asInteger() == 1 ? QStringLiteral("2") : QStringLiteral("1"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_tipo_distribuicao"), inteiro("ID_Tipo_Distribuicao"));
    Adicionar_Elemento_XML(xml, QStringLiteral("pedido_compra_cliente"), Pedido_Compra_Cliente);
    Adicionar_Elemento_XML(xml, QStringLiteral("id_empresa_fat_transferencia"), QString::number(ID_Empresa_Fat_Transferencia));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SVD, xml);
    // A blank reply ends here with no message from this method, and no order window opens.
    if (resposta.Texto.trimmed().isEmpty())
        return;
    // A refused order (a blocked customer, an unavailable type) is shown and opens nothing.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    frmMain->Resultado_XML = resposta.Xml;
    // A missing element gives empty text, which converts to 0, so a reply without a usable order
    // id opens no window.
    const int pedido = resposta.Xml.documentElement().firstChildElement(QStringLiteral("id_pedido_venda")).text().trimmed().toInt();
    if (pedido <= 0)
        return;
    // Read before the window opens and captured by value, so the function that prepares the window
    // does not depend on the quotation's dataset.
    const int cotacao = int(Campo("ID_Cotacao_Venda")->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda"), this, [pedido, cotacao](QWidget &janela) {
        // These properties put the order window in its quotation mode and tell it which order to
        // show and which quotation to link.
        janela.setProperty("Criacao_de_PV_por_Cotacao", true);
        janela.setProperty("ID_Pedido_Venda_Inicial", pedido);
        janela.setProperty("ID_Cotacao_Venda_a_Vincular", cotacao);
    });
}
