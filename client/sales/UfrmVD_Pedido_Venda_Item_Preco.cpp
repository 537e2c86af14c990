// The item window's money side: the item's total, the ICMS and IPI rates the server gives
// for the item's operation, the poverty-fund share of interstate sales, the price lock of
// programming customers, the special price change of approved orders, the default and the
// manual sales commission, the link to the quotation the item came from and its views, and
// the product a billing company invoices a transfer under.

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"

#include "client/sales/UfrmAlteracao_Percentual_de_Comissao_sobre_Vendas.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLineEdit>

namespace {

// Sales destination whose items carry no ICMS or IPI.
constexpr int kPrecoDestinoSemImpostos = 7;
// Sales destination of interstate sales, which may owe the poverty fund.
constexpr int kPrecoDestinoInterestadual = 2;
// The width a product other than subgroup 2 is costed at.
constexpr int kPrecoLarguraPadraoCotacao = 1200;

// Shown by Atualizar_Aliquotas_Item when the rates reply is empty or cannot be parsed; the item's
// rates are then left untouched.
const QString kPrecoSemResposta = QStringLiteral("Objeto Geral_COM não retornou valores, verifique junto ao Administrador !");

} // namespace

// ---- Total ----

void TfrmVD_Pedido_Venda_Item::Criar_Gatilhos_do_Preco()
{
    // Leaving one of these controls recalculates the total, so the total follows the typed values
    // without waiting for the save. A name for which Controle_do_Campo finds no control is
    // skipped.
    for (const char *nome : {"Qtde_Total_Pedida_Item_PV", "Valor_Unitario_Item_PV", "Qtde_Pecas_Item_PV", "Faturamento_por_Pecas"})
        if (QWidget *controle = Controle_do_Campo(nome))
            vx::onExit(controle, [this] { Calcular_Valor_Total_Item(); });
    // Invoicing by pieces needs the pieces.
    Campo("Faturamento_por_Pecas")->onChange = [this](vx::Field &f) {
        // Outside an edit neither the required flag nor the total is touched, so merely moving
        // between items has no effect here.
        if (!Editando())
            return;
        // The piece count becomes required with "S" and optional again with another value, so
        // switching the flag back does not leave a requirement behind.
        Campo("Qtde_Pecas_Item_PV")->setRequired(f.asString() == QLatin1String("S"));
        Calcular_Valor_Total_Item();
    };
}

// Price by pieces or by quantity, rounded half-up to the total's two decimals.
void TfrmVD_Pedido_Venda_Item::Calcular_Valor_Total_Item()
{
    // The exit handlers also fire when the user just passes through the controls of a stored item,
    // so a record that is not being inserted or edited is left alone.
    const vx::DataSetState estado = cdsVD_Pedido_Item.state();
    if (estado != vx::DataSetState::Insert && estado != vx::DataSetState::Edit)
        return;
    // With "S", 10 pieces at 12.50 give 125.00, whatever the quantity says. Otherwise the ordered
    // quantity is the base: 2.5 at 3.333 gives 8.3325, stored as 8.33.
    const vx::Decimal base = Campo("Faturamento_por_Pecas")->asString() == QLatin1String("S")
                                 ? vx::Decimal(Inteiro_do_Campo("Qtde_Pecas_Item_PV"))
                                 : Decimal_do_Campo("Qtde_Total_Pedida_Item_PV");
    const vx::Decimal total = (Decimal_do_Campo("Valor_Unitario_Item_PV") * base).round(2);
    // The total is stored when it is empty or differs from the new one; an equal total is not
    // written again, so no needless change is raised on the field. An empty total still becomes
    // 0.00 when the product is zero.
    vx::Field *campo = Campo("Valor_Total_PV");
    if (campo->isNull() || campo->asDecimal() != total)
        campo->setAsDecimal(total);
}

// ---- Taxes ----

// The rates of the item's product for the order's operation. An empty or unreadable reply
// keeps the item's rates: the shared reply document would still hold another command's.
void TfrmVD_Pedido_Venda_Item::Atualizar_Aliquotas_Item()
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Stays 0 unless a billing company is set and found below, and 0 later means that the command
    // carries no transfer data.
    int terceiroOrigem = 0;
    // The billing company is looked up as a third party of the current company by matching its
    // CNPJ. Max reduces several registrations of the same CNPJ to one, the highest ID.
    if (ID_Empresa_Fat_Transferencia >= 1)
        terceiroOrigem = Inteiro_do_Servidor(
            QStringLiteral("Select Max(T.ID_Terceiro)  From PG_Terceiro T, PG_Empresa E  Where E.ID_Empresa = %1"
                           "    and T.ID_Empresa = %2    and T.CNPJ_CPF = E.CNPJ_Empresa")
                .arg(vx::sqlNumber(ID_Empresa_Fat_Transferencia), empresa));
    // One row with three columns: 0 is the purchase origin, 1 the sales destination, 2 the order
    // type. The lambda below reads them by these positions, so the column order matters.
    const Vetor_Dinamico_Padrao pedido = Select_Generico_Linha_Geral(
        QStringLiteral("Select IsNull(ID_Origem_Compra, 0), IsNull(ID_Destino_Venda, 0), IsNull(ID_Tipo_Pedido_Venda, 0)"
                       "  From VD_Pedido  Where ID_Pedido_Venda = ")
        + vx::sqlNumber(ID_Pedido_Venda));
    // A column that is empty or not a whole number counts as 0, so an order that is not found
    // leads to origin, destination and type 0.
    const auto inteiro = [&pedido](int i) { return int(vx::strToIntDef(pedido.value(i).trimmed(), 0)); };
    const int destino = inteiro(1);
    const int tipo = inteiro(2);

    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_aliquotas"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(Inteiro_do_Campo("ID_Produto")));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_destino"), QString::number(ID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_origem_compra"), QString::number(inteiro(0)));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_destino_venda"), QString::number(destino));
    const int empresaItem = Inteiro_do_Campo("ID_Empresa");
    // Order types 6 and 11 also send the entry/exit operation, looked up by CFOP code: "124" for
    // type 6 and "903" for type 11. The lookup uses the item's own company, while id_empresa above
    // carries the current one.
    if (tipo == 6 || tipo == 11)
        Adicionar_Elemento_XML(comando, QStringLiteral("id_entrada_saida"),
                               QString::number(Retornar_ID_Entrada_Saida_CFOP(tipo == 6 ? QStringLiteral("124") : QStringLiteral("903"),
                                                                              QStringLiteral("S"), empresaItem)));
    // Both elements go together: the transfer flag is sent only with a source third party, so a
    // billing company without a matching registration is treated as an ordinary sale.
    if (terceiroOrigem > 0) {
        Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_origem"), QString::number(terceiroOrigem));
        Adicionar_Elemento_XML(comando, QStringLiteral("faturamento_de_transferencia"), QStringLiteral("S"));
    }
    const QString resposta = Enviar_Comando_Geral(Texto_Comando_XML(comando));

    // The order of these fields pairs with the reply's elements further down: index 0 is ICMS, 1
    // is IPI, 2 is the ICMS reduction. Change both arrays together.
    const char *aliquotas[] = {"Aliquota_ICMS_Item_PV", "Aliquota_IPI_Item_PV", "Reducao_ICMS_Item_PV"};
    // For destination 7 the three rates become zero whatever the server replied, so this test
    // comes before the reply is examined.
    if (destino == kPrecoDestinoSemImpostos) {
        for (const char *nome : aliquotas)
            Campo(nome)->setAsDecimal(vx::Decimal());
        return;
    }
    // The empty reply is tested first, so the shared document is loaded only from a reply that has
    // text. Both failures end with the item's former rates and a message.
    if (resposta.trimmed().isEmpty() || !Carregar_XML(frmMain->Resultado_XML, resposta)) {
        vx::information(kPrecoSemResposta);
        return;
    }
    const QDomElement raiz = frmMain->Resultado_XML.documentElement();
    const char *elementos[] = {"aliquota_icms", "aliquota_ipi", "perc_reducao_icms"};
    // Every rate is read before any is stored: a text that is not a number changes nothing.
    vx::Decimal valores[3];
    for (int i = 0; i < 3; ++i)
        valores[i] = vx::strToDecimal(raiz.firstChildElement(QString::fromLatin1(elementos[i])).text().trimmed());
    for (int i = 0; i < 3; ++i)
        Campo(aliquotas[i])->setAsDecimal(valores[i]);
}

// Interstate sales from a company of another state than the customer's.
bool TfrmVD_Pedido_Venda_Item::Verificar_Exigencia_FCP()
{
    // An order without a number yet has no row to test, so the answer is no without asking the
    // server.
    if (ID_Pedido_Venda <= 0)
        return false;
    // A missing state counts as 0: two missing states are equal and demand nothing, while a
    // missing one against a filled one counts as different. The joins also need the company and
    // the customer to exist, otherwise the count is 0 and the answer false.
    return Inteiro_do_Servidor(
               QStringLiteral("Select Count(*)  From VD_Pedido P, PG_Empresa E, PG_Terceiro T  Where P.ID_Pedido_Venda = %1"
                              "    and P.ID_Destino_Venda = %2    and E.ID_Empresa = P.ID_Empresa    and T.ID_Terceiro = P.ID_Terceiro"
                              "    and IsNull(E.Codigo_Estado, 0) <> IsNull(T.Codigo_Estado, 0)")
                   .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(kPrecoDestinoInterestadual)))
           > 0;
}

// ---- Programming customers ----

bool TfrmVD_Pedido_Venda_Item::Verificar_Cliente_de_Programacao_do_PV()
{
    // Without a customer the test is false and the second check is not run.
    return ID_Terceiro > 0 && Verificar_Cliente_de_Programacao(ID_Terceiro);
}

// A programming customer's item with a customer code takes its price from the customer's
// sheet; without the code the price is typed again (unless a quotation gave it).
void TfrmVD_Pedido_Venda_Item::Bloquear_Preco_Cliente_Programacao()
{
    // Without a customer code the kind of customer does not matter, so this branch returns before
    // asking for it.
    if (Campo("Codigo_Material_no_Cliente")->asString().trimmed().isEmpty()) {
        // With a quotation the control is left as it stands, because btnProdutoClick disables it
        // for such items and enabling it here would undo that.
        if (!(Incluir_VD_Cotacao && ID_Cotacao_Venda > 0))
            dbcalcValor_Unitario_Item_PV->setEnabled(true);
        return;
    }
    // This branch can only lock the price. Unlocking belongs to the branch above and to
    // Aplicar_Codigo_Material_Cliente.
    if (Verificar_Cliente_de_Programacao_do_PV())
        dbcalcValor_Unitario_Item_PV->setEnabled(false);
}

// ---- Special price change of approved orders ----

void TfrmVD_Pedido_Venda_Item::btnAlteracao_Especial_PrecoClick()
{
    // The price window works on a stored item named by its ID, so the click does nothing without
    // items or while one is being inserted or edited.
    if (!Existe_Pedido_com_Itens() || cdsVD_Pedido_Item.state() != vx::DataSetState::Browse)
        return;
    bool alterado = false;
    // The first callback hands the item to the window and the second reads its result. The second
    // writes to a local variable by reference and the variable is tested right after, so open has
    // to return only when the window is done.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmAlterar_Preco_Item_PV"), this,
        [this](QWidget &janela) {
            janela.setProperty("ID_Pedido_Venda", ID_Pedido_Venda);
            janela.setProperty("ID_Pedido_Venda_Item", Inteiro_do_Campo("ID_Pedido_Venda_Item"));
            // The price crosses the window property as text instead of as a binary floating-point
            // number.
            janela.setProperty("Preco_Anterior", Decimal_do_Campo("Valor_Unitario_Item_PV").toString());
            janela.setProperty("Descricao_Material", Campo("Descricao_Material_PV")->asString());
        },
        [&alterado](QWidget &janela) { alterado = janela.property("Alteracao_Efetuada").toBool(); });
    // The window reports whether it changed the price; without a change the items are not read
    // again and the cursor stays where it is.
    if (alterado)
        Reler_Itens_no_Item_Atual();
}

void TfrmVD_Pedido_Venda_Item::Reler_Itens_no_Item_Atual()
{
    // The ID is taken before the table is reopened, since the current row afterwards is no longer
    // the one the user was on.
    const qint64 item = Inteiro_do_Campo("ID_Pedido_Venda_Item");
    // A search in force is repeated as it is; the default sentence serves when there is none, so
    // the reread does not widen the list the user was seeing.
    Reabrir_Tabela(cdsVD_Pedido_Item, Sentenca_SQL_Atual.isEmpty() ? Sentenca_SQL_Padrao : Sentenca_SQL_Atual);
    // An item that the sentence no longer returns cannot be located, and the cursor then goes to
    // the first row.
    if (!cdsVD_Pedido_Item.locate(QStringLiteral("ID_Pedido_Venda_Item"), vx::Value(item)))
        cdsVD_Pedido_Item.first();
    // Called by hand for the row the cursor ended on, whether it was located or is the first one.
    cdsVD_Pedido_ItemAfterScroll();
}

// ---- Commission ----

// The representative's rate for the customer, else the representative's own; raw material
// (subgroup 2) and finished products have their own rates; none for group 6 products and
// for orders of types 8 and 11.
vx::Decimal TfrmVD_Pedido_Venda_Item::Calcular_Percentual_Comissao_Padrao()
{
    // The order type is tested first, as it rules out commission for the whole order, before any
    // product lookup.
    const int tipo = Retornar_Tipo_do_PV();
    if (tipo == 8 || tipo == 11)
        return {};
    const int produto = Inteiro_do_Campo("ID_Produto");
    // Without a product yet the group is not looked up, and the calculation goes on with the
    // finished-product rates.
    if (produto > 0 && Retornar_Grupo_Produto(produto) == 6)
        return {};
    const bool materiaPrima = produto > 0 && Verificar_Produto_do_SubGrupo(2, produto);
    // The two column names are chosen as a pair, so the customer's rate and the representative's
    // fallback refer to the same kind of material.
    const QString doCliente = materiaPrima ? QStringLiteral("TR.MP_Perc_Comissao_Representante") : QStringLiteral("TR.PA_Perc_Comissao_Representante");
    const QString doRepresentante = materiaPrima ? QStringLiteral("R.MP_Perc_Comissao") : QStringLiteral("R.PA_Perc_Comissao");
    // A customer rate counts only above 0. With 1.5 for the customer and 2.5 for the
    // representative the result is 1.5; with 0 or nothing for the customer it is 2.5; with neither
    // it is 0. The left join keeps the order's row when the customer has no entry for this
    // representative.
    const QString valor = Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(Case When IsNull(%1, 0) > 0 Then %1"
                       " Else (Select %2  From PG_Representante R  Where R.ID_Representante = P.ID_Representante) End, 0)"
                       "  From VD_Pedido P  Left Join PG_Terceiro_Representante TR"
                       "    On TR.ID_Terceiro = P.ID_Terceiro    and TR.ID_Representante = P.ID_Representante"
                       "  Where P.ID_Pedido_Venda = %3")
            .arg(doCliente, doRepresentante, vx::sqlNumber(ID_Pedido_Venda)));
    return vx::strToDecimalDef(valor.trimmed());
}

void TfrmVD_Pedido_Venda_Item::btnAlterar_Percentual_ComissaoClick()
{
    // The command names a stored item and the list is reread afterwards, so an insert or edit in
    // progress stops the click here.
    if (!Existe_Pedido_com_Itens() || cdsVD_Pedido_Item.state() != vx::DataSetState::Browse)
        return;
    if (!vx::confirm(QStringLiteral("Confirma a alteração do Percentual de Comissão?")))
        return;
    vx::Decimal percentual;
    // The item's present rate is given as the starting value. When the request is not completed
    // nothing is sent, and percentual is not used.
    if (!Solicitar_Percentual_Comissao(this, Decimal_do_Campo("Percentual_Comissao_Venda"), false, percentual))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_percentual_comissao_vd_pedido_item"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"), QString::number(Inteiro_do_Campo("ID_Pedido_Venda_Item")));
    Adicionar_Elemento_XML(comando, QStringLiteral("percentual_comissao_venda"), vx::xmlNumber(percentual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_alt_comissao_venda"), QString::number(frmMain->Entidade_Atual));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SVD, comando);
    // On a refusal the server's own text is shown and the list is not reread, so the item on the
    // screen keeps the rate it had.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // The new rate was stored by the server, not in the local record, so the items are read again
    // to show it.
    Reler_Itens_no_Item_Atual();
}

// ---- Quotation ----

void TfrmVD_Pedido_Venda_Item::Vincular_Item_a_Cotacao()
{
    // The item is named by its ID, so it has to be stored before this runs, and ID_Cotacao_Venda
    // must still hold the quotation it came from.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("vincular_vd_pedido_item_a_vd_cotacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"), QString::number(Inteiro_do_Campo("ID_Pedido_Venda_Item")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_cotacao_venda"), QString::number(ID_Cotacao_Venda));
    Enviar_Comando_SVD(Texto_Comando_XML(comando));
    cdsVD_Pedido_ItemAfterScroll();
}

// True when the order has a payment condition. btnVisualizar_CotacaoClick takes its absence as the
// mark of a transfer order.
bool TfrmVD_Pedido_Venda_Item::Verificar_PV_com_Condicao_Pagamento()
{
    return Coluna_do_Pedido("ID_Condicao_Pagamento") > 0;
}

// The item's quotation, or without one the calculation of a quotation for the item.
void TfrmVD_Pedido_Venda_Item::btnVisualizar_CotacaoClick()
{
    if (!Existe_Pedido_com_Itens())
        return;
    if (!Verificar_PV_com_Condicao_Pagamento()) {
        vx::information(QStringLiteral("Não existem cotações para Pedidos de Transferência"));
        return;
    }
    // The box holds the highest quotation ID linked to the item, as loaded by
    // Carregar_Descricoes_Item. An empty box reads as 0 and leads to the calculation window below.
    if (vx::strToIntDef(edtCotacao->text().trimmed(), 0) > 0) {
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Cotacao"), this, [this](QWidget &janela) {
            janela.setProperty("ID_Pedido_Venda", ID_Pedido_Venda);
            janela.setProperty("ID_Pedido_Venda_Item", Inteiro_do_Campo("ID_Pedido_Venda_Item"));
        });
        return;
    }
    const int produto = Inteiro_do_Campo("ID_Produto");
    // Subgroup 2 is costed at its own width and the rest at 1200: an item 1000 wide goes as 1000
    // in subgroup 2 and as 1200 in another subgroup. Without a product the width is also 1200.
    const vx::Decimal largura =
        produto > 0 && Retornar_SubGrupo_Produto(produto) == 2 ? Decimal_do_Campo("Largura_PV") : vx::Decimal(kPrecoLarguraPadraoCotacao);
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVisualiza_Calculo_Cotacao_Vendas"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda", ID_Pedido_Venda);
        janela.setProperty("Espessura", Decimal_do_Campo("Espessura_PV").toString());
        janela.setProperty("Largura", largura.toString());
        janela.setProperty("ID_Produto", produto);
        janela.setProperty("ID_Qualidade_Material", Inteiro_do_Campo("ID_Qualidade_Material_PV"));
        janela.setProperty("Aliquota_ICMS", Decimal_do_Campo("Aliquota_ICMS_Item_PV").toString());
        janela.setProperty("Valor_Unitario", Decimal_do_Campo("Valor_Unitario_Item_PV").toString());
        janela.setProperty("ID_Embalagem", Inteiro_do_Campo("ID_Embalagem"));
        janela.setProperty("Cod_Tipo_Revestimento", Campo("Cod_Tipo_Revestimento")->asString());
    });
}

// ---- The product the billing company invoices ----

void TfrmVD_Pedido_Venda_Item::btnProduto_Fat_TransferenciaClick()
{
    // The choice is written to the item's field, so it needs a record in insertion or editing. The
    // state is kept because the group lock below depends on it.
    const vx::DataSetState estado = cdsVD_Pedido_Item.state();
    if (estado != vx::DataSetState::Insert && estado != vx::DataSetState::Edit)
        return;
    const int atual = Inteiro_do_Campo("ID_Produto_Fat_Transferencia");
    TfrmCE_Procura_Produto procura(this);
    procura.ID_Empresa_Fat_Transferencia = ID_Empresa_Fat_Transferencia;
    procura.Procura_Com_Grid = true;
    procura.Somente_Materiais_Produtivos = true;
    // The search starts from the billing product already on the item, read from the server by its
    // ID.
    procura.Produto_Sugerido =
        Sugestao_do_Produto(Select_Generico_Linha_SVD(Sql_Sugestao_do_Produto(QStringLiteral("A.ID_Produto = ") + vx::sqlNumber(atual))));
    // An item being edited that already has a billing product may change it only within the same
    // product group. On a new item, or one without a billing product, the group stays free.
    if (estado == vx::DataSetState::Edit && atual > 0)
        procura.dblkpGrupo_Produto->setEnabled(false);
    vx::showModal(procura);
    // Closing the search without a choice, or with no product rows, leaves the field and the
    // description box as they were.
    if (!procura.Selecao_Efetuada || !procura.cdsCE_Produto.active() || procura.cdsCE_Produto.isEmpty())
        return;
    const int escolhido = int(procura.cdsCE_Produto.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
    if (escolhido <= 0)
        return;
    // The field keeps the ID and the box shows the description read for it, so the two are set
    // together.
    Campo("ID_Produto_Fat_Transferencia")->setAsInteger(escolhido);
    edtProduto_Fat_Transferencia->setText(
        Select_Generico_Valor_SVD(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ") + vx::sqlNumber(escolhido)));
}
