// The receipt item window: the entry types of a line (which groups, columns and taxes apply),
// the exit-invoice line a returned line comes back on, that line's balance, the fixed-asset
// rule and the product's tax rates. The classes of entry types and the pairing of entry and
// exit operations are Tipos_de_Entrada's.

#include "client/purchasing/UfrmCO_Recebimento_Item.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

using vx::Decimal;
using vx::compras::Classe_Entrada;

namespace {

// Blank or non-numeric text becomes 0, which the callers take as "none"; that is why ids are
// tested with > 0 and not for emptiness.
int rieInteiro(const QString &texto)
{
    return int(vx::strToIntDef(texto.trimmed(), 0));
}

Decimal rieDecimal(const QString &texto)
{
    return vx::strToDecimalDef(texto.trimmed());
}

// These three columns point at the exit-invoice line and are required, or set to 0, as a set. The
// invoice's company is not among them; it goes into ID_Empresa.
const char *const kRIE_Colunas_NF_Saida[] = {"ID_Serie_NF_Saida", "ID_Nota_Fiscal_Saida", "ID_Nota_Fiscal_Item_Saida"};

// The operation of an exit-invoice line (0 when there is none).
int rieOperacao_do_Item_NF(int Serie, int Nota, int Item, int Empresa)
{
    // The company is part of the key, so a line issued by another company of the group is found
    // only when that company's id is passed, not the current one's.
    return rieInteiro(Select_Generico_Valor_SFA(
        QStringLiteral("Select ID_Entrada_Saida  From FA_Nota_Fiscal_Item  Where ID_Serie = %1    and ID_Nota_Fiscal = %2"
                       "    and ID_Nota_Fiscal_Item = %3    and ID_Empresa = %4")
            .arg(vx::sqlNumber(Serie), vx::sqlNumber(Nota), vx::sqlNumber(Item), vx::sqlNumber(Empresa))));
}

// Whether the invoice of that series and number was issued from an invoice request for a re-entry.
bool rieNF_de_Reentrada(int Serie, int Nota)
{
    // An invoice without a request has nothing to join with and counts 0, so the answer is false
    // for it as well as for a request that names no re-entry invoice.
    return rieInteiro(Select_Generico_Valor_SFA(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal N, FA_Solicitacao_NF S  Where N.ID_Serie = %1"
                                                               "    and N.ID_Nota_Fiscal = %2    and S.ID_Solicitacao_NF = N.ID_Solicitacao_NF"
                                                               "    and S.NF_Reentrada_ID_Nota_Fiscal Is Not Null")
                                                    .arg(vx::sqlNumber(Serie), vx::sqlNumber(Nota))))
           > 0;
}

} // namespace

// ---- Classes of the line's entry type ----

bool TfrmCO_Recebimento_Item::Verificar_CFOP_Retorno_Beneficiamento()
{
    // This class is looked up under the current company, while the three tests below go by
    // Empresa_da_Linha().
    return Tipos.Verificar_CFOP_Retorno_Beneficiamento(Entrada(), frmMain->Empresa_Atual);
}

bool TfrmCO_Recebimento_Item::Verificar_CFOP_Exige_NF_de_Saida()
{
    return Tipos.Verificar_CFOP_Exige_NF_de_Saida(Entrada(), Empresa_da_Linha());
}

bool TfrmCO_Recebimento_Item::Verificar_CFOP_Lote_da_NF_de_Saida()
{
    return Tipos.Verificar_CFOP_Lote_da_NF_de_Saida(Entrada(), Empresa_da_Linha());
}

bool TfrmCO_Recebimento_Item::Verificar_CFOP_Devolucao_Aliquotas()
{
    return Tipos.Verificar_CFOP_Devolucao_Aliquotas(Entrada(), Empresa_da_Linha());
}

// ---- A new entry type ----

// The links of the former type go; the exit invoice's series stays.
void TfrmCO_Recebimento_Item::dblkpTipo_EntradaChange()
{
    if (!Editando())
        return;
    // A refusal empties the operation but does not end the handler: the links are still cleared
    // and the controls refreshed, now for a line without an entry type.
    if (!Terceiro_Inscricao_Suframa && Tipos.Pertence(Classe_Entrada::Exige_Suframa, Entrada(), frmMain->Empresa_Atual, Empresa_da_Linha())) {
        Campo("ID_Entrada_Saida")->clear();
        vx::information(QStringLiteral("Fornecedor não possui inscrição para este tipo de operação!"));
    }
    // Invoice line, order, contract and processing charge were all picked under the former type,
    // so none of them may survive the change.
    for (const char *c : {"ID_Nota_Fiscal_Saida", "ID_Nota_Fiscal_Item_Saida", "ID_Pedido_Compra", "ID_Pedido_Compra_Item",
                          "ID_Contrato_Item_Receb", "ID_Recebimento_Cobr_Benef", "ID_Recebimento_Item_Cobr_Benef"})
        Campo(c)->clear();
    // Runs the handler of a move to another row, and does so after the clearing so that it works
    // on the emptied links.
    cdsCO_Recebimento_ItemAfterScroll();
}

// ---- Controls for the entry type ----

void TfrmCO_Recebimento_Item::Configurar_Campos_por_Tipo_de_Entrada()
{
    // Settles the visibility of the three groups first, then what is enabled or required, because
    // the later rules ask whether a group is visible. It changes no column values, only control
    // states and required flags.
    const int entrada = Entrada();
    const QString exige = Select_Generico_Valor_Geral(QStringLiteral("Select Exige_Pedido_de_Compra  From PG_Entrada_Saida  Where ID_Empresa = %1"
                                                                     "    and ID_Entrada_Saida = %2")
                                                          .arg(vx::sqlNumber(ID_Empresa_Recebimento), vx::sqlNumber(entrada)));
    // The order or contract group depends on the operation's own flag under the receipt's company;
    // any answer other than "S", an empty one included, hides it.
    gbPedido_de_Compra_ou_Contrato->setVisible(entrada > 0 && exige.trimmed() == QLatin1String("S"));
    Configurar_Grupo_NF_de_Saida(Verificar_CFOP_Exige_NF_de_Saida());
    gbCobranca_Beneficiamento->setVisible(Tipos.Pertence(Classe_Entrada::Cobranca_Beneficiamento, entrada, frmMain->Empresa_Atual, Empresa_da_Linha()));
    // A fixed asset transferred within the group comes as its invoice line has it.
    if (Entrada_Eh("552", true)) {
        for (QWidget *w : std::initializer_list<QWidget *>{edtQuantidade_Recebida, edtQuantidade_Bruta, edtQuantidade_Fardos, edtQuantidade_Pecas,
                                                            edtPerc_Desconto, edtValor_Desconto, edtDespesas_Importacao, gbLote})
            w->setEnabled(false);
        // Leaves before the price and tax rate rules below, which are not applied to type 552.
        return;
    }
    // isVisibleTo(this) tells whether the group would show once the window does. isVisible() would
    // be false while the window itself is still hidden, and the button would stay disabled.
    btnProcura_Cobranca_Beneficiamento->setEnabled(gbCobranca_Beneficiamento->isVisibleTo(this) && Editando());
    if (gbPedido_de_Compra_ou_Contrato->isVisibleTo(this)) {
        // With an order or contract the price is normally fixed. It opens when there is no price
        // yet, when the order's type allows it, for a processing charge, or for 903 if the
        // entity's behaviour setting permits. A line at 12.50 on an order of type 5 stays locked
        // unless one of the last two applies; at 0 it is open.
        edtPreco_Unitario->setEnabled(Valor("Preco_Unitario_Recebido") <= Decimal(0) || Preco_Editavel_pelo_Pedido()
                                      || gbCobranca_Beneficiamento->isVisibleTo(this)
                                      || (Entrada_Eh("903", true) && frmMain->Verificar_Comportamento_Entidade(kRetorno_sem_Pedido, false)));
        // Order and contract exclude each other as required columns, and the order is tested
        // first. With neither filled in, both flags stay as they were.
        if (Inteiro("ID_Pedido_Compra") > 0) {
            Campo("ID_Pedido_Compra")->setRequired(true);
            Campo("ID_Contrato_Item_Receb")->setRequired(false);
        } else if (Inteiro("ID_Contrato_Item_Receb") > 0) {
            Campo("ID_Contrato_Item_Receb")->setRequired(true);
            Campo("ID_Pedido_Compra")->setRequired(false);
        }
    } else {
        edtPreco_Unitario->setEnabled(true);
    }
    // Whether the returned invoice line went out under S-116. The three keys are tested first to
    // spare the query.
    const auto devolveS116 = [&] {
        if (Inteiro("ID_Serie_NF_Saida") <= 0 || Inteiro("ID_Nota_Fiscal_Saida") <= 0 || Inteiro("ID_Nota_Fiscal_Item_Saida") <= 0)
            return false;
        const int saida = Retornar_CFOP_Item_NF_de_Saida();
        // The > 0 test keeps a line whose operation was not found (0) from matching, whatever
        // Tipos.ID gives for the code.
        return saida > 0 && saida == Tipos.ID(QStringLiteral("S"), QStringLiteral("116"), frmMain->Empresa_Atual);
    };
    // The invoice line's operation is queried only when the entry type's class has not already
    // opened all the taxes.
    const bool todos = Tipos.Pertence(Classe_Entrada::Todos_Impostos_Editaveis, entrada, frmMain->Empresa_Atual, Empresa_da_Linha()) || devolveS116();
    const bool devolucao = !todos && Verificar_CFOP_Devolucao_Aliquotas();
    // There are two degrees of freedom: a return that qualifies by its rates may change the ICMS
    // and IPI rates, while the ICMS reduction opens only when all taxes are editable.
    edtAliquota_ICMS->setEnabled(todos || devolucao);
    edtAliquota_IPI->setEnabled(todos || devolucao);
    edtReducao_ICMS->setEnabled(todos);
}

// The exit-invoice columns are required while the group asks for them; the product then comes
// from the invoice line.
void TfrmCO_Recebimento_Item::Configurar_Grupo_NF_de_Saida(bool Mostrar)
{
    // Ties the two effects together: while the invoice line is required the product cannot be
    // searched for by hand, and otherwise the button follows the editing state.
    const auto exigir = [this](bool sim) {
        for (const char *c : kRIE_Colunas_NF_Saida)
            Campo(c)->setRequired(sim);
        btnBuscar_Produto->setEnabled(!sim && Editando());
    };
    gbNota_Fiscal_de_Saida->setVisible(Mostrar);
    // Type 949 shows the group but does not make the columns required here; it falls through to
    // the test below.
    if (Mostrar && !Entrada_Eh("949", true))
        return exigir(true);
    // A processing return that already has a purchase order needs its exit invoice even when
    // Mostrar is false, so the group is shown again after having been hidden above.
    if (Verificar_CFOP_Retorno_Beneficiamento() && Inteiro("ID_Pedido_Compra") > 0) {
        gbNota_Fiscal_de_Saida->setVisible(true);
        return exigir(true);
    }
    // Reached when no rule asks for the invoice; it also takes back a requirement left over from a
    // former entry type or row.
    exigir(false);
}

// The order types whose price the receipt may change (productive purchases).
bool TfrmCO_Recebimento_Item::Preco_Editavel_pelo_Pedido()
{
    const int pedido = Inteiro("ID_Pedido_Compra");
    if (pedido <= 0)
        return false;
    const int tipo = rieInteiro(
        Select_Generico_Valor_SCO(QStringLiteral("Select ID_CO_Tipo_Pedido  From CO_Pedido  Where ID_Pedido_Compra = ") + vx::sqlNumber(pedido)));
    // Types 1 to 4 and 7 allow the change. Types 5 and 6 do not, and neither does 0, which stands
    // for an order whose type was not found.
    return (tipo >= 1 && tipo <= 4) || tipo == 7;
}

// The operation of the exit-invoice line the line returns (0 when none).
int TfrmCO_Recebimento_Item::Retornar_CFOP_Item_NF_de_Saida()
{
    return rieOperacao_do_Item_NF(Inteiro("ID_Serie_NF_Saida"), Inteiro("ID_Nota_Fiscal_Saida"), Inteiro("ID_Nota_Fiscal_Item_Saida"),
                                  Empresa_da_Linha());
}

// ---- The exit invoice ----

void TfrmCO_Recebimento_Item::btnProcura_NF_VendaClick()
{
    // Works in a fixed order: guards, clearing of what a former invoice gave, search,
    // compatibility test, and only then the new keys and the values of the chosen line.
    if (!Editando())
        return;
    if (Entrada() <= 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Tipo de Entrada"));
        return;
    }
    const bool retorno = Verificar_CFOP_Retorno_Beneficiamento();
    // A processing return that already has its lot ends here, before anything is cleared, so the
    // lot is not lost.
    if (retorno && Inteiro("Controle_Lote_ID_Lote") > 0)
        return;
    // The lot goes before the search opens, so it stays empty if the user closes the search
    // without choosing.
    for (const char *c : {"Controle_Lote_Serie_Lote", "Controle_Lote_ID_Lote", "Controle_Lote_ID_Almox", "Controle_Lote_ID_Terceiro"})
        Campo(c)->clear();
    Carregar_Dados_do_Lote();
    // A processing return keeps its product, quantity and price, since Vincular_Item_NF_de_Saida
    // compares the invoice's product with the one already on the line. For other types these
    // values come from the chosen invoice line.
    if (!retorno) {
        for (const char *c : {"ID_Produto", "Quantidade_Recebida", "Quantidade_Bruta_Recebida", "Preco_Unitario_Recebido", "Valor_Mercadoria_Receb_Item"})
            Campo(c)->clear();
        edtProduto->clear();
    }
    cdsCO_Recebimento_ItemAfterScroll();
    // Reset at every search so that an earlier answer does not carry over. It turns true only when
    // the question is asked and answered with no.
    Nao_Devolucao_Material = false;
    if (Tipos.Pertence(Classe_Entrada::Pergunta_Devolucao_Material, Entrada(), frmMain->Empresa_Atual, Empresa_da_Linha()))
        Nao_Devolucao_Material = !vx::confirm(QStringLiteral("Devolução de material?"));

    // A fixed asset transferred from a company of the group: that company's invoice to this one.
    int empresaTransferencia = 0, terceiroTransferencia = 0;
    const bool transferencia = Entrada_Eh("552", true);
    if (transferencia) {
        // Finds the issuing company by matching the supplier's CNPJ, as registered under the
        // current company, with the group's companies. The result is 0 when the supplier is not
        // one of them.
        empresaTransferencia = rieInteiro(Select_Generico_Valor_Geral(
            QStringLiteral("Select E.ID_Empresa  From PG_Terceiro T, PG_Empresa E  Where T.ID_Terceiro = %1    and T.ID_Empresa = %2"
                           "    and E.CNPJ_Empresa = T.CNPJ_CPF")
                .arg(vx::sqlNumber(ID_Terceiro), vx::sqlNumber(frmMain->Empresa_Atual))));
        // The reverse lookup: the current company as a third party in the issuing company's
        // register. Min settles on the lowest id when the same CNPJ is registered more than once.
        terceiroTransferencia = empresaTransferencia > 0 ? rieInteiro(Select_Generico_Valor_Geral(
                                                               QStringLiteral("Select Min(ID_Terceiro)  From PG_Terceiro  Where ID_Empresa = %1    and CNPJ_CPF = %2")
                                                                   .arg(vx::sqlNumber(empresaTransferencia),
                                                                        vx::sqlText(Retornar_CNPJ_Empresa(frmMain->Empresa_Atual).trimmed()))))
                                                         : 0;
    }
    // Writes 0 rather than null; the > 0 tests on these columns read that as no invoice line
    // linked.
    const auto semNota = [this] {
        for (const char *c : kRIE_Colunas_NF_Saida)
            Campo(c)->setAsInteger(0);
    };
    // The transfer search needs both companies: without them it is as if nothing was chosen.
    if (transferencia && (empresaTransferencia <= 0 || ID_Terceiro <= 0)) {
        vx::information(QStringLiteral("Houveram problemas de carregamento nas informações de transferência, favor verificar!!!"));
        semNota();
        // With no invoice line to supply the product, it may be searched for by hand again. A
        // processing return keeps the button as it is, since its product was not cleared.
        if (!retorno)
            btnBuscar_Produto->setEnabled(true);
        return;
    }
    // These starting values amount to "nothing chosen", so if the search hands nothing back the
    // code takes the branch after it that unlinks the line.
    bool escolhido = false;
    int serie = 0, nota = 0, item = 0, empresaNF = 0;
    // The first callback prepares the search window and the second collects the selection. Both
    // work on this method's locals by reference, and the locals are read right after the call, so
    // the window has to be finished when open returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmFA_Procura_Nota_Fiscal"), this,
        [&](QWidget &w) {
            w.setProperty("Nao_Permitir_Filtro_de_NF_de_Entrada", !transferencia);
            w.setProperty("Terceiro", ID_Terceiro);
            w.setProperty("ID_Empresa_NF_Transferencia_Ativo", empresaTransferencia);
            w.setProperty("ID_Terceiro_NF_Transferencia_Ativo", terceiroTransferencia);
            w.setProperty("Exibir_Procura_Cliente", false);
            w.setProperty("Procura_Com_TreeView", true);
            if (!transferencia) {
                // An ordinary search is limited to the exit operations that go with this entry
                // type. It ends here, without the fixed filters that follow for a transfer.
                w.setProperty("ID_Entrada_Saida_Selecionados",
                              Tipos.Retornar_CFOPs_de_Saida_Compativeis(Entrada(), Empresa_da_Linha(), frmMain->Empresa_Atual));
                return;
            }
            // The transfer's own invoice: its number and issue day, fixed.
            if (auto *numero = w.findChild<QLineEdit *>(QStringLiteral("edtNumero_NF")))
                numero->setText(QString::number(NF_Recebto));
            // Both ends of the period get the receipt's invoice issue day, which narrows the
            // search to that single day.
            for (const char *nome : {"dtpData_Inicial", "dtpData_Final"})
                if (auto *data = w.findChild<vx::DBDateEdit *>(QLatin1String(nome)))
                    data->setDate(Data_Emissao_NF_Recebto.date());
            // These filters are disabled so that the user cannot move the search away from the
            // transfer's invoice. A control that is not found by name is skipped.
            for (const char *nome : {"edtSerie", "edtNumero_NF", "grpboxData_Emissao", "dblkpStatus_Faturamento", "edtCodigo_Material_Cliente",
                                     "edtPedido_Compra_Cliente", "edtPedido_Venda", "edtCarregamento", "dblkpEntrada_Saida"})
                if (auto *c = w.findChild<QWidget *>(QLatin1String(nome)))
                    c->setEnabled(false);
            if (auto *entrada = w.findChild<QCheckBox *>(QStringLiteral("chkNF_Entrada")))
                entrada->setEnabled(true);
        },
        [&](QWidget &w) {
            escolhido = w.property("Item_Selecionado").toBool();
            serie = w.property("ID_Serie_Selecionada").toInt();
            nota = w.property("ID_Nota_Fiscal_Selecionada").toInt();
            item = w.property("ID_Nota_Fiscal_Item_Selecionado").toInt();
            empresaNF = w.property("ID_Empresa_Selecionada").toInt();
        });
    // A selection without a line number is treated like none at all, because everything that
    // follows needs one particular line of the invoice.
    if (!escolhido || item <= 0) {
        semNota();
        if (!retorno)
            btnBuscar_Produto->setEnabled(true);
        return;
    }
    // Number, series, line and company, zero-filled to 6, 6, 6 and 3 places.
    Dados_NF_de_Saida = QStringLiteral("%1%2%3%4")
                            .arg(nota, 6, 10, QLatin1Char('0'))
                            .arg(serie, 6, 10, QLatin1Char('0'))
                            .arg(item, 6, 10, QLatin1Char('0'))
                            .arg(empresaNF, 3, 10, QLatin1Char('0'));
    // Tests the operation of the line actually chosen, under the company that issued it. A
    // transfer search was given no list of allowed operations, so for it this is where the pairing
    // is checked.
    const int saida = rieOperacao_do_Item_NF(serie, nota, item, empresaNF);
    if (Tipos.Verificar_CFOP_NF_de_Saida_Incompativel(Entrada(), Empresa_da_Linha(), saida, empresaNF)) {
        semNota();
        btnBuscar_Produto->setEnabled(true);
        vx::information(QStringLiteral("Operação de NF de Saída não Compatível com esta Operação de Recebimento"));
        return;
    }
    // The keys must be in the row before Vincular_Item_NF_de_Saida runs, since it reads them from
    // there and receives only the company as an argument.
    Campo("ID_Nota_Fiscal_Saida")->setAsInteger(nota);
    Campo("ID_Serie_NF_Saida")->setAsInteger(serie);
    Campo("ID_Nota_Fiscal_Item_Saida")->setAsInteger(item);
    Campo("ID_Empresa")->setAsInteger(empresaNF);
    edtIdentificador_Serie->setText(
        Select_Generico_Valor_Geral(QStringLiteral("Select Identificador_Serie  From PG_Serie  Where ID_Empresa = %1    and ID_Serie = %2")
                                        .arg(vx::sqlNumber(empresaNF), vx::sqlNumber(serie)))
            .trimmed());
    // Closed before the line is linked, because the linking opens it again for a fixed asset,
    // whose product is not taken from the invoice.
    btnBuscar_Produto->setEnabled(false);
    Vincular_Item_NF_de_Saida(empresaNF);
}

// What the chosen exit-invoice line gives the receipt line: its product, price, quantity, rates and lot.
void TfrmCO_Recebimento_Item::Vincular_Item_NF_de_Saida(int Empresa_da_NF)
{
    // Takes one of three routes: a processing return is compared and at most given a price, a
    // fixed asset comes in as one described unit, and anything else receives product, price, rates
    // and possibly a lot.
    const QString serie = vx::sqlNumber(Inteiro("ID_Serie_NF_Saida"));
    const QString nota = vx::sqlNumber(Inteiro("ID_Nota_Fiscal_Saida"));
    const QString item = vx::sqlNumber(Inteiro("ID_Nota_Fiscal_Item_Saida"));
    const QString empresa = vx::sqlNumber(Empresa_da_NF);
    if (Verificar_CFOP_Retorno_Beneficiamento()) {
        const Vetor_Dinamico_Padrao nf = Select_Generico_Linha_SFA(
            QStringLiteral("Select ID_Produto_Item_Fat, Preco_Unitario_Item_Fat  From FA_Nota_Fiscal_Item  Where ID_Serie = %1    and ID_Nota_Fiscal = %2"
                           "    and ID_Nota_Fiscal_Item = %3    and ID_Empresa = %4")
                .arg(serie, nota, item, empresa));
        // The order has already set the product here, so an invoice line for another product is
        // unlinked rather than allowed to replace it.
        if (rieInteiro(nf.value(0)) != Inteiro("ID_Produto")) {
            vx::information(QStringLiteral("Produto da Nota Fiscal Diferente do Produto do Pedido de Compra!!!"));
            for (const char *c : kRIE_Colunas_NF_Saida)
                Campo(c)->setAsInteger(0);
        } else if (Entrada_Eh("903", true) && ID_CO_Tipo_Pedido_Atual == 15) {
            // Only for type 903 with an order of type 15 does the invoice's price replace the
            // line's; the box is then locked so that the price stays the invoice's.
            Campo("Preco_Unitario_Recebido")->setAsDecimal(rieDecimal(nf.value(1)));
            edtPreco_Unitario->setEnabled(false);
        }
        // A processing return takes no quantity, rates or lot from the invoice line.
        return;
    }
    // The receipt's own invoice number with the exit invoice's series.
    Reentrada_Industrializacao = Entrada_Eh("949", true) && rieNF_de_Reentrada(Inteiro("ID_Serie_NF_Saida"), NF_Recebto);
    // The columns are read by position below and in Lote_da_NF_de_Saida (13 is the product group,
    // 14 the ICMS suspension), so a new one belongs at the end. The inner joins give no row when
    // the invoice or the company's parameters are absent, while the left joins keep a line that
    // has no product.
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SFA(
        QStringLiteral("Select I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat, I.ID_Terceiro_Item_Fat, P.ID_Produto, P.Descricao_Produto,"
                       " I.Preco_Unitario_Item_Fat, I.Quantidade_Item_Fat, I.Codigo_Unidade, I.IPI_Aliquota_Item_Fat, I.ICMS_Aliquota_Item_Fat,"
                       " I.Descricao_Item_Fat, I.ICMS_Reducao_Item_Fat, I.Qtde_Pecas_Item_Fat, T.ID_Grupo_Produto, C.Suspensao_ICMS_Serv_Benef"
                       "  From FA_Nota_Fiscal_Item I"
                       "  Inner Join FA_Nota_Fiscal N On N.ID_Empresa = I.ID_Empresa and N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                       "  Inner Join FA_Parametro F On F.ID_Empresa = I.ID_Empresa"
                       "  Left Join CE_Produto P On P.ID_Produto = I.ID_Produto_Item_Fat"
                       "  Left Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                       "  Left Join PG_Terceiro C On C.ID_Terceiro = N.ID_Terceiro"
                       "  Where I.ID_Serie = %1    and I.ID_Nota_Fiscal = %2    and I.ID_Nota_Fiscal_Item = %3    and I.ID_Empresa = %4")
            .arg(serie, nota, item, empresa));
    if (Tipos.Pertence(Classe_Entrada::NF_Ativo_Imobilizado, Entrada(), frmMain->Empresa_Atual, Empresa_da_Linha()) && !l.isEmpty()) {
        // The same invoice line may come in only once per receipt. The current line is left out of
        // the count, so choosing its own invoice line again is not refused.
        const bool recebido = rieInteiro(Select_Generico_Valor_SCO(
                                  QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1    and ID_Recebimento_Item <> %2"
                                                 "    and ID_Serie_NF_Saida = %3    and ID_Nota_Fiscal_Saida = %4    and ID_Nota_Fiscal_Item_Saida = %5")
                                      .arg(vx::sqlNumber(ID_Recebimento), vx::sqlNumber(Inteiro("ID_Recebimento_Item")), serie, nota, item)))
                              > 0;
        if (recebido) {
            vx::information(QStringLiteral("Item do Ativo Imobilizado já cadastrado neste Recebimento!!!"));
            return;
        }
        Descricao_Produto_da_NF_de_Saida_Transferencia_de_Ativo = l.value(4).trimmed();
        // The invoice's product name is kept as a description and ID_Produto is not filled in; the
        // product button is opened below so that the user can pick it.
        Campo("Descricao_Compl_Item")->setAsString(l.value(4).trimmed());
        // Puts back the current company, replacing the issuing company that the search stored in
        // this column.
        Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
        // A fixed asset is received as exactly one unit, whatever quantity the invoice line has;
        // the quantity box is locked below to hold it there.
        Campo("Quantidade_Recebida")->setAsInteger(1);
        Campo("Quantidade_Bruta_Recebida")->setAsInteger(1);
        Campo("Preco_Unitario_Recebido")->setAsDecimal(rieDecimal(l.value(5)));
        btnBuscar_Produto->setEnabled(true);
        edtQuantidade_Recebida->setEnabled(false);
        return;
    }
    // The two are opposites: a return of material has a lot and keeps the invoice's price, while
    // an entry that is not one has its price open and its lot closed.
    edtPreco_Unitario->setEnabled(Nao_Devolucao_Material);
    gbLote->setEnabled(!Nao_Devolucao_Material);
    if (!l.isEmpty()) {
        // A line without a registered product carries only its free description, so product and
        // unit are left alone. Price, quantity and rates are still taken below.
        if (rieInteiro(l.value(3)) > 0) {
            Campo("ID_Produto")->setAsInteger(rieInteiro(l.value(3)));
            edtProduto->setText(l.value(4).trimmed());
            Campo("Codigo_Unidade")->setAsString(l.value(7).trimmed());
        } else {
            Campo("Descricao_Compl_Item")->setAsString(l.value(10).trimmed());
        }
        const Decimal quantidade = rieDecimal(l.value(6));
        const int pecas = rieInteiro(l.value(12));
        Decimal preco = rieDecimal(l.value(5));
        // With pieces on the line the invoice's price is per piece and is turned into a price per
        // unit of quantity, keeping the total. For example, 10 pieces at 50.00 over a quantity of
        // 250 give 50 * 10 / 250 = 2.00, and 250 * 2.00 is again 500.00. The test on the quantity
        // also prevents a division by zero.
        if (pecas > 0 && quantidade > Decimal(0))
            preco = (preco * Decimal(pecas)).divide(quantidade, 10);
        const Decimal icms = rieDecimal(l.value(9));
        // The price keeps its ICMS only for a processing re-entry whose customer is marked "N" for
        // the suspension; in other cases the tax is taken out below.
        const bool mantemICMS = Reentrada_Industrializacao && l.value(14).trimmed() == QLatin1String("N") && quantidade > Decimal(0);
        // Takes the ICMS out of the price: 2.00 at 18% becomes 2.00 * 82 / 100 = 1.64. The rate
        // itself is still stored in full on the line.
        if (icms > Decimal(0) && preco > Decimal(0) && !mantemICMS)
            preco = (preco * (Decimal(100) - icms)).divide(Decimal(100), 10);
        // Rounded only after both adjustments, to five places with ties going to the even digit:
        // 1.234565 gives 1.23456 and 1.234575 gives 1.23458.
        Campo("Preco_Unitario_Recebido")->setAsDecimal(preco.round(5, vx::Rounding::HalfEven));
        Campo("Quantidade_Recebida")->setAsDecimal(quantidade);
        Campo("IPI_Aliquota_Receb_Item")->setAsDecimal(rieDecimal(l.value(8)));
        Campo("ICMS_Aliquota_Receb_Item")->setAsDecimal(icms);
        Campo("ICMS_Reducao_Receb_Item")->setAsDecimal(rieDecimal(l.value(11)));
    }
    // An entry that is not a return of material gets no lot, so the user is taken to the
    // description and the method ends before the lot step.
    if (Nao_Devolucao_Material) {
        if (QWidget *d = findChild<QWidget *>(QStringLiteral("dbedtDescricao_Compl_Item")))
            d->setFocus();
        return;
    }
    if (!l.isEmpty())
        Lote_da_NF_de_Saida(l);
}

// The lot the returned material comes back as: the invoice line's, or for group 6 the first lot
// the invoice moved out.
void TfrmCO_Recebimento_Item::Lote_da_NF_de_Saida(const Vetor_Dinamico_Padrao &Item)
{
    const bool grupo6 = rieInteiro(Item.value(13)) == 6;
    // A line without a lot series normally has no lot to give back. Group 6 is let through because
    // its lot is looked up in the stock movements instead. In both cases the entry type must also
    // be one that takes the exit invoice's lot.
    if ((Item.value(0).trimmed().isEmpty() && !grupo6) || !Verificar_CFOP_Lote_da_NF_de_Saida())
        return;
    if (grupo6) {
        // Only exit movements of this invoice count, and only for lots of the same product. The
        // order by movement id makes the row taken the earliest one. The document series is
        // compared as trimmed text, so the number is converted first.
        const Vetor_Dinamico_Padrao m = Select_Generico_Linha_SCE(
            QStringLiteral("Select M.Serie_Lote, M.ID_Lote, M.ID_Almoxarifado, M.ID_Terceiro  From CE_Movimento_Lote M, CE_Lote L, CE_Tipo_Movimento T"
                           "  Where M.ID_Empresa = %1    and M.ID_Tipo_Documento = 1    and LTrim(RTrim(M.Serie_Doc_Movto_Lote)) = %2"
                           "    and M.Num_Doc_Movto_Lote = %3    and L.ID_Empresa = M.ID_Empresa    and L.Serie_Lote = M.Serie_Lote"
                           "    and L.ID_Lote = M.ID_Lote    and L.ID_Produto = %4    and T.ID_Tipo_Movimento = M.ID_Tipo_Movimento"
                           "    and T.Entrada_ou_Saida = 'S'  Order By M.ID_Movimento_Lote")
                .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(QString::number(Inteiro("ID_Serie_NF_Saida"))),
                     vx::sqlNumber(Inteiro("ID_Nota_Fiscal_Saida")), vx::sqlNumber(rieInteiro(Item.value(3)))));
        // When no movement is found, the lot columns stay empty as the search left them.
        if (!m.isEmpty()) {
            Campo("Controle_Lote_Serie_Lote")->setAsString(m.value(0).trimmed());
            Campo("Controle_Lote_ID_Lote")->setAsInteger(rieInteiro(m.value(1)));
            Campo("Controle_Lote_ID_Almox")->setAsInteger(rieInteiro(m.value(2)));
            Campo("Controle_Lote_ID_Terceiro")->setAsInteger(rieInteiro(m.value(3)));
        }
    } else {
        const QString serie = Item.value(0).trimmed();
        const int lote = rieInteiro(Item.value(1));
        const int produto = rieInteiro(Item.value(3));
        Campo("Controle_Lote_Serie_Lote")->setAsString(serie);
        Campo("Controle_Lote_ID_Lote")->setAsInteger(lote);
        Campo("Controle_Lote_ID_Terceiro")->setAsInteger(rieInteiro(Item.value(2)));
        // The warehouse is 3 unless the product decides otherwise: 10 when the lot does not belong
        // to the current company, or 1 when it does and the product's subgroup is 2. Ownership is
        // tested first, so a foreign lot of subgroup 2 goes to 10.
        int almoxarifado = 3;
        if (produto > 0) {
            if (!Verificar_Lote_Pertence_Empresa(frmMain->Empresa_Atual, serie, lote))
                almoxarifado = 10;
            else if (Retornar_SubGrupo_Produto(produto) == 2)
                almoxarifado = 1;
        }
        Campo("Controle_Lote_ID_Almox")->setAsInteger(almoxarifado);
    }
    edtQuantidade_Recebida->setEnabled(true);
    edtQuantidade_Recebida->setFocus();
    // Comes after the columns are set, so that the lot data are loaded for the new lot and not for
    // the former one.
    Carregar_Dados_do_Lote();
}

// An exit invoice issued for a re-entry, or for E-949 one that carries a processing return.
bool TfrmCO_Recebimento_Item::Verificar_Reentrada_de_Industrializacao()
{
    const int nota = Inteiro("ID_Nota_Fiscal_Saida");
    if (nota <= 0)
        return false;
    // This test holds for any entry type; the search by operation further down is made only for
    // E-949.
    if (rieNF_de_Reentrada(Inteiro("ID_Serie_NF_Saida"), nota))
        return true;
    const QString serie = vx::sqlNumber(Inteiro("ID_Serie_NF_Saida"));
    if (!Entrada_Eh("949", true))
        return false;
    // The codes are turned into ids for the line's company, because the invoice lines store the id
    // and not the code.
    const int s124 = Tipos.ID(QStringLiteral("S"), QStringLiteral("124"), Empresa_da_Linha());
    const int s125 = Tipos.ID(QStringLiteral("S"), QStringLiteral("125"), Empresa_da_Linha());
    // One line under either operation is enough to make the whole invoice count, whichever of its
    // lines is being returned.
    return rieInteiro(Select_Generico_Valor_SFA(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where ID_Serie = %1    and ID_Nota_Fiscal = %2"
                                                               "    and ID_Entrada_Saida In (%3, %4)")
                                                    .arg(serie, vx::sqlNumber(nota), vx::sqlNumber(s124), vx::sqlNumber(s125))))
           > 0;
}

// The product's fixed-asset flag and the entry type must agree.
bool TfrmCO_Recebimento_Item::Verificar_Regra_Ativo_Imobilizado()
{
    // An unknown product gives an empty answer, which counts below as a product that is not a
    // fixed asset.
    const QString ativo = Select_Generico_Valor_Geral(QStringLiteral("Select T.Ativo_Imobilizado  From CE_Produto P, CE_Tipo_Produto T"
                                                                     "  Where P.ID_Produto = %1    and T.ID_Tipo_Produto = P.ID_Tipo_Produto")
                                                          .arg(vx::sqlNumber(Inteiro("ID_Produto"))))
                              .trimmed();
    const bool produtoAtivo = ativo == QLatin1String("S");
    const bool entradaAtivo = Tipos.Pertence(Classe_Entrada::Ativo_Imobilizado, Entrada(), frmMain->Empresa_Atual, Empresa_da_Linha());
    // Both being fixed asset, or neither, is accepted. The two mixed cases are refused separately
    // so that each message names the side that does not fit.
    if (entradaAtivo && !produtoAtivo) {
        vx::information(QStringLiteral("Não é possível receber CFOPs relativos a Ativo Imobilizado com Produtos não setados para Ativo Imobilizado!!!"));
        return false;
    }
    if (!entradaAtivo && produtoAtivo) {
        vx::information(QStringLiteral("Não é possível receber Produtos setados como Ativo Imobilizado com CFOPs não relativos a Ativo Imobilizado!!!"));
        return false;
    }
    return true;
}

// The invoice line's quantity less what the other lines of receipts still counting took of it.
std::optional<Decimal> TfrmCO_Recebimento_Item::Retornar_Saldo_Item_NF_de_Saida()
{
    // For example, an invoice line of 100 with 30 and 20 received on other lines leaves 50. The
    // result is not cut off at zero: if the others took 110, it is -10.
    const QString serie = vx::sqlNumber(Inteiro("ID_Serie_NF_Saida"));
    const QString nota = vx::sqlNumber(Inteiro("ID_Nota_Fiscal_Saida"));
    const QString item = vx::sqlNumber(Inteiro("ID_Nota_Fiscal_Item_Saida"));
    const Decimal faturada = rieDecimal(Select_Generico_Valor_SFA(
        QStringLiteral("Select Quantidade_Item_Fat  From FA_Nota_Fiscal_Item  Where ID_Serie = %1    and ID_Nota_Fiscal = %2    and ID_Nota_Fiscal_Item = %3"
                       "    and ID_Empresa = %4")
            .arg(serie, nota, item, vx::sqlNumber(Empresa_da_Linha()))));
    // The line being edited is left out, so its own saved quantity does not reduce what it may
    // take. Receipts in status 3 do not count, and one without a status is treated as status 1 and
    // does.
    const Decimal recebida = rieDecimal(Select_Generico_Valor_SCO(
        QStringLiteral("Select IsNull(Sum(I.Quantidade_Recebida), 0)  From CO_Recebimento_Item I, CO_Recebimento R"
                       "  Where I.ID_Serie_NF_Saida = %1    and I.ID_Nota_Fiscal_Saida = %2    and I.ID_Nota_Fiscal_Item_Saida = %3"
                       "    and (I.ID_Recebimento <> %4 or I.ID_Recebimento_Item <> %5)    and R.ID_Recebimento = I.ID_Recebimento"
                       "    and IsNull(R.ID_Status_Recebimento, 1) <> 3")
            .arg(serie, nota, item, vx::sqlNumber(ID_Recebimento), vx::sqlNumber(Inteiro("ID_Recebimento_Item")))));
    return faturada - recebida;
}

// ---- Tax rates ----

void TfrmCO_Recebimento_Item::Buscar_Aliquotas_do_Produto()
{
    // The request below is made in terms of the current company, so rates are looked up only when
    // that is also the receipt's company; otherwise the line keeps what it has.
    if (frmMain->Empresa_Atual != ID_Empresa_Recebimento)
        return;
    const QString serie = Campo("Controle_Lote_Serie_Lote")->asString().trimmed();
    const int lote = Inteiro("Controle_Lote_ID_Lote");
    // The purchase origin comes from the lot; without a complete lot key it is sent as 0 and no
    // query is made.
    const int origem = serie.isEmpty() || lote <= 0 ? 0
                                                    : rieInteiro(Select_Generico_Valor_SCE(
                                                          QStringLiteral("Select ID_Origem_Compra  From CE_Lote  Where ID_Empresa = %1"
                                                                         "    and Serie_Lote = %2    and ID_Lote = %3")
                                                              .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(lote))));
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_aliquotas"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(Inteiro("ID_Produto")));
    // The goods travel from the supplier to the current company, which is why the supplier is sent
    // as the origin and the company's own third-party id as the destination.
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_origem"), QString::number(ID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_destino"), QString::number(Retornar_Terceiro_Empresa_Atual()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entrada_saida"), QString::number(Entrada()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_origem_compra"), QString::number(origem));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_Geral, comando);
    // A refused command shows its reason and leaves all three rates untouched.
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        return;
    }
    const QDomElement raiz = r.Xml.documentElement();
    // Pairs each element of the answer with the column it fills, so a further rate needs only
    // another pair here.
    for (const auto &[elemento, coluna] : {std::pair{"aliquota_icms", "ICMS_Aliquota_Receb_Item"}, std::pair{"perc_reducao_icms", "ICMS_Reducao_Receb_Item"},
                                           std::pair{"aliquota_ipi", "IPI_Aliquota_Receb_Item"}}) {
        const QString texto = raiz.firstChildElement(QLatin1String(elemento)).text().trimmed();
        // A missing, empty or "0" element leaves its column as it stands, so a rate already taken
        // from the exit invoice is not wiped out by an answer that has none.
        if (texto.isEmpty() || texto == QLatin1String("0"))
            continue;
        Campo(coluna)->setAsDecimal(vx::strToDecimalDef(texto));
    }
}
