// The travel of an invoice request: the requester finalises it after its checks, the tax
// department (behaviour 173, or the simplified rule) and the manager named in it approve,
// reject or return it with a notice to the requester, behaviour 42 cancels it, and a processing
// invoice for another company gives rise to its re-entry request. The server makes each status
// change; the window decides who may press what and reopens the list afterwards.

#include "client/invoicing/ufrmFA_Solicitacao_NF.h"

#include "client/invoicing/UfrmFA_Procura_Nota_Fiscal.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <QPushButton>
#include <QToolButton>

namespace {

const QString kSWC_Sem_Direito_Fiscal =
    QStringLiteral("O usuário logado atualmente não tem os direitos necessários para fazer a aprovação Fiscal.");
const QString kSWC_Bloqueado = QStringLiteral("Cliente bloqueado para faturamento pelo Crédito. Favor verificar!");

// Blank or non-numeric text gives 0, the same as a count that found no rows. Read each caller's
// comparison with that in mind.
qint64 swcInteiro(const QString &Texto)
{
    return vx::strToIntDef(Texto.trimmed(), 0);
}

vx::Decimal swcDecimal(const QString &Texto)
{
    return vx::strToDecimalDef(Texto.trimmed(), vx::Decimal());
}

// Shows the reason and returns false, so a check can refuse in a single return statement.
bool swcRecusar(const QString &Texto)
{
    vx::information(Texto);
    return false;
}

} // namespace

// ---- Shared checks of the header ----

bool TfrmFA_Solicitacao_NF::Verificar_Cliente_Bloqueado_Credito()
{
    // Returns true when the customer may be invoiced, the reverse of what the name suggests. Only
    // an outgoing request with a payment condition is checked; the others pass without a query.
    if (Inteiro("ID_Condicao_Pagamento") <= 0 || Texto("NF_de_Entrada") != QLatin1String("N"))
        return true;
    return swcInteiro(Select_Generico_Valor_Geral(QStringLiteral("Select Count(*)  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(Inteiro("ID_Terceiro"))
                                                  + QStringLiteral("   and Bloqueado_Venda = ") + vx::sqlText(QStringLiteral("S"))))
           <= 0;
}

bool TfrmFA_Solicitacao_NF::Verificar_Destino_Venda_Disponivel()
{
    // The destination must be registered for this company and customer. A null expiry never
    // lapses, and an expiry of today is still accepted because the comparison is "on or after
    // today".
    return swcInteiro(Select_Generico_Valor_Geral(
               QStringLiteral("Select Count(*)  From PG_Destino_Venda_Terceiro  Where ID_Empresa = ") + vx::sqlNumber(Inteiro("ID_Empresa"))
               + QStringLiteral("   and ID_Destino_Venda = ") + vx::sqlNumber(Inteiro("ID_Destino_Venda")) + QStringLiteral("   and ID_Terceiro = ")
               + vx::sqlNumber(Inteiro("ID_Terceiro")) + QStringLiteral("   and (Data_Expiracao is Null or        Data_Expiracao >= ")
               + vx::sqlDate(vx::today()) + QStringLiteral(")")))
           > 0;
}

// Splits the text by position: "124 S" gives code "124" and direction "S". The code must have
// exactly three characters and the direction one, at the end.
int TfrmFA_Solicitacao_NF::Operacao(const char *Cfop) const
{
    const QString texto = QString::fromLatin1(Cfop);
    return Retornar_ID_Entrada_Saida_CFOP(texto.left(3), texto.right(1), frmMain->Empresa_Atual);
}

// ---- Who may press what ----

bool TfrmFA_Solicitacao_NF::Verificar_Aprovacao_Fiscal_Simplificada()
{
    // The simplified rule lets a user without the tax department's behaviour approve or reject.
    // All conditions must hold, and the ones read from the header come first, so most refusals
    // need neither of the two queries below.
    if (!Operacao_Entre({"151 S", "152 S", "921 S", "903 S", "924 S"}) || Texto("NF_de_Entrada") == QLatin1String("S"))
        return false;
    for (const char *sn : {"NF_Complementar_de_ICMS", "NF_Complementar_de_IPI", "NF_Frete_Substituicao_Tributaria"})
        if (Texto(sn) == QLatin1String("S"))
            return false;
    if (Inteiro("ID_Destino_Venda") > 0 || Inteiro("ID_Condicao_Pagamento") > 0)
        return false;
    // The user's group must be 1, 2 or 3. A user with no group reads as 0 and is refused.
    const qint64 grupo = swcInteiro(Select_Generico_Valor_SFA(QStringLiteral("Select ID_Grupo_Entidade  From CA_Entidade  Where ID_Entidade = ")
                                                              + vx::sqlNumber(frmMain->Entidade_Atual)));
    if (grupo < 1 || grupo > 3)
        return false;
    const qint64 lotes = swcInteiro(Select_Generico_Valor_SFA(
        QStringLiteral("Select Count(*) as Contador  From FA_Solicitacao_NF_Item  Where ID_Empresa = ") + vx::sqlNumber(Inteiro("ID_Empresa"))
        + QStringLiteral("   and ID_Solicitacao_NF = ") + vx::sqlNumber(Inteiro("ID_Solicitacao_NF"))
        + QStringLiteral("   and ID_Lote > 0    and ID_Lote is not Null")));
    // Items with lots close the simplified path only for operation 924 S; the other accepted
    // operations may carry lots.
    return !(lotes > 0 && Operacao_Entre({"924 S"}));
}

// Sets the buttons from the status, the user's rights and the names on the request. The handlers
// test the rights again when pressed, so a change here has to be matched there.
void TfrmFA_Solicitacao_NF::Habilitar_Botoes_Aprovacao()
{
    const int status = int(Inteiro("ID_Status_Solicitacao_NF"));
    QWidget *const botoes[] = {btnAprova_DeptoFiscal, btnReprova_DeptoFiscal, btnDevolver_DeptoFiscal, btnAprova_Gerencia, btnReprova_Gerencia,
                               btnProcura_Outro_Responsavel};
    // Outside the span from open to approved there is nothing left to decide, so all six buttons
    // go off and no rights are looked up. The comparison relies on the status codes being in the
    // order of the request's travel.
    if (status < vx::domain::Status_Solicitacao_NF::Aberta || status > vx::domain::Status_Solicitacao_NF::Aprovada) {
        for (QWidget *b : botoes)
            b->setEnabled(false);
        return;
    }
    const int usuario = frmMain->Entidade_Atual;
    const bool fiscal = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Depto_Fiscal_Solicitacao_NF, false);
    // Returning is possible at each status after open up to and including approved, but only with
    // the tax behaviour itself; the simplified rule does not give it.
    btnDevolver_DeptoFiscal->setEnabled(status != vx::domain::Status_Solicitacao_NF::Aberta && fiscal);
    // The order of the tests matters for cost: the simplified rule queries the server, and it runs
    // only for a finalised request when the user lacks the tax behaviour.
    const bool aprovaFiscal = status == vx::domain::Status_Solicitacao_NF::Finalizada && (fiscal || Verificar_Aprovacao_Fiscal_Simplificada());
    btnAprova_DeptoFiscal->setEnabled(aprovaFiscal);
    btnReprova_DeptoFiscal->setEnabled(aprovaFiscal);
    // Holding a manager's position is not enough: the user must be the very person recorded in
    // ID_Resp_Aprov_SolNF.
    const bool gerencia = status == vx::domain::Status_Solicitacao_NF::Aguardando_Gerencia && Inteiro("ID_Resp_Aprov_SolNF") == usuario;
    btnAprova_Gerencia->setEnabled(gerencia);
    btnReprova_Gerencia->setEnabled(gerencia);
    // The approver can be changed by two people at two moments: the requester while the request is
    // open, and the named manager while it waits for that manager's decision.
    btnProcura_Outro_Responsavel->setEnabled(gerencia || (status == vx::domain::Status_Solicitacao_NF::Aberta && Inteiro("ID_Responsavel_SolNF") == usuario));
}

// ---- Finalisation ----

bool TfrmFA_Solicitacao_NF::Validar_Frete_Pago_por_ST()
{
    // A refusal also clears the check box, so the user has to tick it again after correcting the
    // request.
    const auto recusar = [this](const QString &texto) {
        vx::information(texto);
        chkNF_Frete_Substituicao_Tributaria->setChecked(false);
        return false;
    };
    // The request must be addressed to the current company itself, carry no payment condition,
    // have at least one item and use an operation other than 949 S. The first rule broken is the
    // one reported.
    if (Inteiro("ID_Terceiro") != Retornar_Terceiro_Empresa_Atual())
        return recusar(QStringLiteral("Frete Pago por ST é permitido apenas quando o cliente é a empresa atual"));
    if (Inteiro("ID_Condicao_Pagamento") > 0)
        return recusar(QStringLiteral("Frete pago por ST não permite a seleção de uma condição de pagamento"));
    if (!Possui_Itens())
        return recusar(QStringLiteral("Frete pago por ST exige que a NF possua item"));
    if (Operacao_Entre({"949 S"}))
        return recusar(QStringLiteral("Frete pago por ST não permite o CFOP selecionado"));
    return true;
}

// True when the invoice, ICMS and IPI values each match the referenced invoice within the
// tolerance. An invoice that cannot be found gives fewer than three values and counts as a
// mismatch.
bool TfrmFA_Solicitacao_NF::Comparar_Valores_NF_Referenciada()
{
    const Vetor_Dinamico_Padrao nf = Select_Generico_Linha_SFA(
        QStringLiteral("Select A.Valor_Total_NF_Fat, A.ICMS_Valor_Total_Fat, A.IPI_Valor_Total_Fat  From FA_Nota_Fiscal A  Where A.ID_Serie = ")
        + vx::sqlNumber(Inteiro("NF_Referenciada_ID_Serie")) + QStringLiteral("   and A.ID_Nota_Fiscal = ")
        + vx::sqlNumber(Inteiro("NF_Referenciada_ID_Nota_Fiscal")));
    if (nf.size() < 3)
        return false;
    const auto valor = [this](const char *campo) { return cdsFA_Solicitacao_NF.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
    // The limit itself is accepted: 100.00 against 100.02 passes, 100.00 against 100.03 does not.
    // The sign is ignored, so the request may be above or below the invoice.
    const vx::Decimal tolerancia = vx::Decimal::fromString(u"0.02");
    // The order must follow the columns of the Select above, because the loop pairs them by index.
    // The first value is the one on screen, so Calcular_Totais_Solicitacao must have run for this
    // request before the comparison.
    const vx::Decimal mostrados[] = {calcedtValor_Nota->value(), valor("Valor_Total_do_ICMS"), valor("Valor_Total_do_IPI")};
    for (int i = 0; i < 3; ++i)
        if ((mostrados[i] - swcDecimal(nf.value(i))).abs().round(2) > tolerancia)
            return false;
    return true;
}

bool TfrmFA_Solicitacao_NF::Verificar_Custo_Frete_Calculado()
{
    const qint64 transportadora = Inteiro("ID_Transportadora");
    // Without a carrier there is no freight cost to demand.
    if (transportadora <= 0)
        return true;
    const qint64 cobranca = swcInteiro(Select_Generico_Valor_SFA(
        QStringLiteral("Select IsNull(ID_Tipo_Cobranca_Transporte, 0) as ID_Tipo_Cobranca_Transporte  From PG_Transportadora  Where ID_Transportadora = ")
        + vx::sqlNumber(transportadora)));
    // A cost is demanded only when the carrier's charge type is 1, the freight responsibility is 1
    // and the request's cost is still zero or less. If one of these does not hold, the request
    // passes.
    if (cobranca != 1 || Inteiro("ID_Responsavel_Frete") != 1 || cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("Custo_Frete_SolNF"))->asDecimal() > vx::Decimal())
        return true;
    const qint64 operacao = Inteiro("ID_Entrada_Saida");
    const qint64 transporte = swcInteiro(Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(ID_Entrada_Saida_Transporte, 0) as ID_Entrada_Saida_Transporte  From PG_Entrada_Saida  Where ID_Empresa = ")
        + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and ID_Entrada_Saida = ") + vx::sqlNumber(operacao)));
    // The missing cost blocks the request only if the operation names a transport operation
    // different from itself. For operation 10, a transport operation of 12 refuses, while 0 or 10
    // passes.
    return !(transporte <= 0 || transporte == operacao);
}

namespace {

// The items as stored (quantities in the product's unit, not the pieces the grid shows).
struct SWCItem {
    // swcItens fills this struct by position, so a field added or moved here must be moved in its
    // push_back as well; most neighbours share a type and the compiler would not notice a swap.
    qint64 item, produto, lote, almoxarifado, terceiro, ativo;
    QString serie;
    vx::Decimal quantidade, preco;
};

// Reads the items into a plain list through a dataset of its own, so the grid's cursor and its
// pending state are left alone. Nulls arrive as 0 or an empty text, which the callers use as "not
// given". The list follows the item numbers, so messages name the first offending item.
std::vector<SWCItem> swcItens(qint64 Solicitacao)
{
    vx::ClientDataSet itens{QStringLiteral("cdsItens_Solicitacao")};
    Abrir_Tabela(itens, QStringLiteral("SFA"), QStringLiteral("dspFA_Solicitacao_NF_Item"),
                 QStringLiteral("Select ID_Solicitacao_NF_Item, IsNull(ID_Produto, 0) as ID_Produto, IsNull(Serie_Lote, '') as Serie_Lote,"
                                " IsNull(ID_Lote, 0) as ID_Lote, IsNull(ID_Almoxarifado, 0) as ID_Almoxarifado, IsNull(ID_Terceiro, 0) as ID_Terceiro,"
                                " IsNull(ID_Ativo_Fixo, 0) as ID_Ativo_Fixo, IsNull(Quantidade_Item_SolNF, 0) as Quantidade_Item_SolNF,"
                                " IsNull(Preco_Unitario_Item_SolNF, 0) as Preco_Unitario_Item_SolNF  From FA_Solicitacao_NF_Item"
                                "  Where ID_Solicitacao_NF = ")
                     + vx::sqlNumber(Solicitacao) + QStringLiteral(" Order By ID_Solicitacao_NF_Item"));
    std::vector<SWCItem> lista;
    const auto f = [&itens](const char *nome) { return itens.fieldByName(QString::fromLatin1(nome)); };
    for (itens.first(); !itens.eof(); itens.next())
        lista.push_back({f("ID_Solicitacao_NF_Item")->asInteger(), f("ID_Produto")->asInteger(), f("ID_Lote")->asInteger(),
                         f("ID_Almoxarifado")->asInteger(), f("ID_Terceiro")->asInteger(), f("ID_Ativo_Fixo")->asInteger(),
                         f("Serie_Lote")->asString().trimmed(), f("Quantidade_Item_SolNF")->asDecimal(), f("Preco_Unitario_Item_SolNF")->asDecimal()});
    return lista;
}

} // namespace

// Every stock-controlled unproductive item (group 7) must be covered by its balance: all are
// checked, not only those before the first other product.
bool TfrmFA_Solicitacao_NF::Verificar_Saldo_Material_Improdutivo()
{
    // Entries bring stock in, so only the other requests need a balance.
    if (Texto("NF_de_Entrada") == QLatin1String("S"))
        return true;
    // An operation with no stock movement type takes nothing from stock, so its items are not
    // compared with a balance.
    const qint64 movimento = swcInteiro(Select_Generico_Valor_Geral(
        QStringLiteral("Select Top 1 IsNull(ID_CE_Tipo_Movimento, 0) as ID_CE_Tipo_Movimento  From PG_Entrada_Saida  Where ID_Empresa = ")
        + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and ID_Entrada_Saida = ") + vx::sqlNumber(Inteiro("ID_Entrada_Saida"))));
    if (movimento <= 0)
        return true;
    for (const SWCItem &i : swcItens(Inteiro("ID_Solicitacao_NF"))) {
        // Products outside group 7, or without stock control, are skipped rather than ending the
        // loop, so the items after them are still checked.
        if (!Verificar_Produto_Grupo_7(int(i.produto)) || !Verificar_Produto_Controla_Estoque(int(i.produto)))
            continue;
        QString sql = QStringLiteral("Select IsNull(Saldo_Atual_Produto, 0) as Saldo_Atual_Produto  From CE_Produto_Saldo  Where ID_Produto = ")
                      + vx::sqlNumber(i.produto);
        // Warehouse and owner narrow the balance only when the item names them; a 0 means not
        // given, and filtering by it would look for a balance under warehouse or owner 0.
        if (i.almoxarifado > 0)
            sql += QStringLiteral(" and ID_Almoxarifado = ") + vx::sqlNumber(i.almoxarifado);
        if (i.terceiro > 0)
            sql += QStringLiteral(" and ID_Terceiro = ") + vx::sqlNumber(i.terceiro);
        const QString saldo = Select_Generico_Valor_Geral(sql).trimmed();
        // A product with no balance row is refused like one with too little. A balance equal to
        // the quantity is enough: 50 in stock covers an item of 50, but not one of 50.5.
        if (saldo.isEmpty() || swcDecimal(saldo) < i.quantidade)
            return false;
    }
    return true;
}

// Returns the text to show, empty when all prices agree. It collects each mismatch instead of
// stopping at the first, so the user can correct them in one go.
QString TfrmFA_Solicitacao_NF::Verificar_Valores_Ativo_Fixo()
{
    QString lista;
    for (const SWCItem &i : swcItens(Inteiro("ID_Solicitacao_NF"))) {
        const vx::Decimal preco = i.preco.round(2);
        const vx::Decimal entradas = Calcular_Entradas_Ativo_Fixo(int(i.ativo)).round(2);
        // Both sides were rounded to cents first, so a price of 1500.004 agrees with entries of
        // 1500.00. A difference of a single cent is reported; there is no tolerance here.
        if (preco != entradas)
            lista += QStringLiteral("O Valor do Item %1 está %2, mas deveria ser %3. Verifique!!!\r")
                         .arg(i.item)
                         .arg(vx::floatToStr(preco), vx::floatToStr(entradas));
    }
    return lista;
}

// Runs the checks in a fixed order and stops at the first refusal, so the user sees one reason at
// a time. It changes no status itself; btnFinalizarClick does that after a true result and a
// confirmation.
bool TfrmFA_Solicitacao_NF::Verificar_Finalizacao()
{
    const qint64 solicitacao = Inteiro("ID_Solicitacao_NF");
    const QString s = vx::sqlNumber(solicitacao);
    const bool sim_icms = Texto("NF_Complementar_de_ICMS") == QLatin1String("S");
    const bool sim_ipi = Texto("NF_Complementar_de_IPI") == QLatin1String("S");
    const bool frete_st = Texto("NF_Frete_Substituicao_Tributaria") == QLatin1String("S");
    // Anything other than "S" counts as outgoing here, a blank included, while the credit check
    // asks for an explicit "N".
    const bool saida = Texto("NF_de_Entrada") != QLatin1String("S");
    const qint64 condicao = Inteiro("ID_Condicao_Pagamento");
    const auto valor = [this](const char *campo) {
        const vx::Field *f = cdsFA_Solicitacao_NF.fieldByName(QString::fromLatin1(campo));
        return f->isNull() ? vx::Decimal() : f->asDecimal();
    };
    const vx::Decimal zero;
    // 1-4.
    if ((valor("Peso_Bruto_SolNF") <= zero || valor("Peso_Liquido_SolNF") <= zero) && !sim_icms && !sim_ipi && !frete_st)
        return swcRecusar(QStringLiteral("Os Pesos são obrigatórios, favor informar!"));
    if (!Verificar_Cliente_Bloqueado_Credito())
        return swcRecusar(kSWC_Bloqueado);
    // Looks at the check box, whereas the weight exemption above reads the stored field. The check
    // may clear the box when it refuses.
    if (chkNF_Frete_Substituicao_Tributaria->isChecked() && !Validar_Frete_Pago_por_ST())
        return false;
    if (!Campos_Obrigatorios_Preenchidos())
        return false;
    // 5-11. Items, payment condition and complementary invoices.
    const std::vector<SWCItem> itens = swcItens(solicitacao);
    // The list read just above is used again by the lot checks further down, so all of them judge
    // the same stored rows.
    if (itens.empty())
        return swcRecusar(QStringLiteral("Esta Solicitação não tem Itens. Não pode ser Finalizada!"));
    // An ICMS complement on its own must have no payment condition, while an IPI complement must
    // have one. When both are marked the IPI rule wins, which is why the first test excludes it.
    if (sim_icms && !sim_ipi && condicao > 0)
        return swcRecusar(QStringLiteral("Uma Nota Fiscal Complementar de ICMS não pode possuir Condição de Pagamento!"));
    if (sim_ipi && condicao <= 0)
        return swcRecusar(QStringLiteral("Uma Nota Fiscal Complementar de IPI deve possuir Condição de Pagamento!!!"));
    // Where the operation requires a payment condition, only an outgoing request that is not an
    // ICMS complement is held to it; entries pass without one.
    if (Verificar_Operacao_Exige_Condicao_Pagamento(frmMain->Empresa_Atual, int(Inteiro("ID_Entrada_Saida")))) {
        if (saida && condicao <= 0 && !sim_icms)
            return swcRecusar(QStringLiteral("Para este tipo de operação é obrigatório a seleção de uma Condição de Pagamento!!!"));
    } else if (condicao > 0 && !sim_ipi && !Operacao_Entre({"949 S"})) {
        // Where the operation does not require a condition, giving one is an error, except for an
        // IPI complement, which has just been obliged to have it, and for 949 S, where it is
        // optional.
        return swcRecusar(QStringLiteral("Não é possível informar Condição de Pagamento para este tipo de Operação!!!"));
    }
    // An ICMS complement under 604 E needs neither rate and base nor a referenced invoice. This
    // flag reads the check box, while sim_icms reads the stored field.
    const bool icms_604 = chkNF_Complementar_de_ICMS->isChecked() && Operacao_Entre({"604 E"});
    const bool fora_602_605 = !Operacao_Entre({"602 S", "605 S"});
    // Rate and base must both be above zero. Operations 602 S and 605 S are exempt, as is the 604
    // E case.
    if (!icms_604 && sim_icms && (valor("NF_Complementar_ICMS_Aliquota") <= zero || valor("NF_Complementar_ICMS_Base") <= zero) && fora_602_605)
        return swcRecusar(QStringLiteral("É obrigatório informar a Alíquota e a Base do ICMS para a emissão de uma NF Complementar de ICMS!"));
    // The IPI complement has no exempt operations: its rate and base are demanded under each of
    // them.
    if (sim_ipi && (valor("NF_Complementar_IPI_Aliquota") <= zero || valor("NF_Complementar_IPI_Base") <= zero))
        return swcRecusar(QStringLiteral("É obrigatório informar a Alíquota e a Base do IPI para a emissão de uma NF Complementar de IPI!"));
    if (!icms_604 && (sim_icms || sim_ipi) && fora_602_605 && Inteiro("NF_Referenciada_ID_Nota_Fiscal") < 1)
        return swcRecusar(QStringLiteral("Para emissão de Notas Fiscais Complementares de ICMS e/ou IPI, é obrigatório informar o número da Nota Fiscal "
                                         "Referenciada!!!"));
    // 12-14. Products against the operation; returns against their referenced invoice.
    if (Verificar_Produtos_Incompativeis_com_CFOP(0, int(solicitacao), 0, 0))
        return swcRecusar(QStringLiteral("Nesta Solicitação de Nota Fiscal existem itens com Produtos que não podem ser aplicados à esta Natureza de "
                                         "Operação (CFOP). Favor verificar!!!"));
    // These entry operations are handled as returns, so they need a referenced invoice and must
    // repeat its values. The number is tested first because the comparison would otherwise look
    // for invoice 0 and report differing values instead of the missing number.
    if (!saida && Operacao_Entre({"201 E", "203 E", "208 E", "209 E", "503 E", "553 E"})) {
        if (Inteiro("NF_Referenciada_ID_Nota_Fiscal") < 1)
            return swcRecusar(QStringLiteral("Para emissão de Notas Fiscais de Devoluções(Entrada) é obrigatório informar o número da Nota Fiscal "
                                             "Referenciada!!!"));
        if (!Comparar_Valores_NF_Referenciada())
            return swcRecusar(QStringLiteral("N.F de Devolução(Entrada) com valores diferentes da N.F Referenciada. Verifique!!!"));
    }
    // 15-17. Freight cost, NF-e mailboxes, unproductive stock.
    if (saida && !Verificar_Custo_Frete_Calculado())
        return swcRecusar(QStringLiteral("Solicitação de Nota Fiscal não pode ser finalizada, Custo do Frete não foi calculado"));
    if (Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual)) {
        // Returns the mailbox only if it contains an "@", so a blank result covers a missing
        // party, a null address and a text that is no address.
        const auto caixa = [](qint64 terceiro) {
            return Select_Generico_Valor_SVD(QStringLiteral("Select IsNull(EMail_NFE, ") + vx::sqlText(QString()) + QStringLiteral(") as EMail_NFE  From PG_Terceiro")
                                             + QStringLiteral("  Where ID_Terceiro = ") + vx::sqlNumber(terceiro) + QStringLiteral("   and EMail_NFE like ")
                                             + vx::sqlText(QStringLiteral("%@%")))
                .trimmed();
        };
        if (caixa(Inteiro("ID_Terceiro")).isEmpty())
            return swcRecusar(QStringLiteral("É obrigatório o preenchimento do endereço de e-mail para envio da NF-e ao Cliente!"));
        const qint64 entrega = Inteiro("ID_Terceiro_Entrega");
        // The delivery party is checked only when it exists and is not the customer, whose mailbox
        // was tested just before.
        if (entrega > 0 && entrega != Inteiro("ID_Terceiro") && caixa(entrega).isEmpty())
            return swcRecusar(QStringLiteral("É obrigatório o preenchimento do endereço de e-mail para envio da NF-e ao Terceiro para Entrega!"));
    }
    if (!Verificar_Saldo_Material_Improdutivo())
        return swcRecusar(QStringLiteral("Material Improdutivo não possui saldo suficiente em estoque. Verifique!!!"));
    // 18. Fixed assets at their entries' value.
    if (saida && Operacao_Entre({"553 S", "552 S", "554 S"})) {
        // Only outgoing requests under 552 S, 553 S and 554 S compare their prices with the
        // assets' entries. The whole list of mismatches becomes one message.
        const QString lista = Verificar_Valores_Ativo_Fixo();
        if (!lista.isEmpty())
            return swcRecusar(lista);
    }
    // 19-22. Lots.
    int comLote = 0, semLote = 0;
    // An item counts as having a lot when either its series or its lot number is present, but the
    // inspection check needs both to identify the lot.
    for (const SWCItem &i : itens) {
        if (!i.serie.isEmpty() && i.lote > 0 && Verificar_Lote_Aguardando_Inspecao(i.serie, int(i.lote)))
            return false;
        (!i.serie.isEmpty() || i.lote > 0) ? ++comLote : ++semLote;
    }
    // For 901 S a lot already in processing with this same customer cannot be sent again. The
    // request's own number is passed along with the lot, company and customer.
    if (Operacao_Entre({"901 S"}))
        for (const SWCItem &i : itens)
            if (Verificar_Lote_em_Beneficiamento_com_Terceiro(i.serie, int(i.lote), int(Inteiro("ID_Empresa")), int(Inteiro("ID_Terceiro")), int(solicitacao), 0, 0))
                return swcRecusar(QStringLiteral("O Lote %1%2 está envolvido em um Processo de Beneficiamento com este Terceiro. Verifique!!!").arg(i.serie).arg(i.lote));
    // Lots are all or nothing: three items with lots and one without refuse the request, while
    // four with or four without pass.
    if (comLote > 0 && semLote > 0)
        return swcRecusar(QStringLiteral("Todos os itens da Solicitação de N.F. devem possuir Lotes ou nenhum deles deve possuir. Verifique!!!"));
    // 23. The destination.
    if ((cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Destino_Venda"))->required() || Inteiro("ID_Destino_Venda") > 0)
        && !Verificar_Destino_Venda_Disponivel())
        return swcRecusar(QStringLiteral("Destino da Venda não disponível para este Cliente. Contatar Depto. Fiscal!"));
    // 24-26. Weights against lot-controlled items; kinds of material; the stock counterpart.
    const qint64 divergentes = swcInteiro(Select_Generico_Valor_SFA(
        QStringLiteral("Select Count(*)  From FA_Solicitacao_NF A  Where (Select COUNT(*)          From FA_Solicitacao_NF_Item B, CE_Produto C, "
                       "CE_Tipo_Produto D          Where B.ID_Solicitacao_NF = A.ID_Solicitacao_NF            and C.ID_Produto = B.ID_Produto"
                       "            and D.ID_Tipo_Produto = C.ID_Tipo_Produto            and D.Controle_por_Lote = ")
        + vx::sqlText(QStringLiteral("S"))
        + QStringLiteral(") > 0    and (IsNull(A.Peso_Bruto_SolNF, 0) <> (Select IsNull(Sum(E.Quantidade_Bruta_Item_SolNF), 0)"
                         " From FA_Solicitacao_NF_Item E Where E.ID_Solicitacao_NF = A.ID_Solicitacao_NF)"
                         "      or IsNull(A.Peso_Liquido_SolNF, 0) <> (Select IsNull(Sum(F.Quantidade_Item_SolNF), 0)"
                         " From FA_Solicitacao_NF_Item F Where F.ID_Solicitacao_NF = A.ID_Solicitacao_NF))"
                         "   and A.ID_Solicitacao_NF = ")
        + s));
    // The count is of the request itself, so it is 1 when the weights disagree. They are compared
    // only if at least one product is of a lot-controlled type, and then both sums must match
    // exactly: a net weight of 1000 against items of 600 and 399.5 is refused. The gross weight is
    // compared with the gross quantities in the same way.
    if (divergentes >= 1)
        return swcRecusar(QStringLiteral("Quantidade dos itens divergente do Peso Bruto e Peso Líquido informados na Capa da Solicitação de NF. "
                                         "Verifique!!!"));
    // Counts the distinct pairs of lot control and use in production among the items' product
    // types. Items of S/S and N/S make two pairs and are refused; ten items of the same pair make
    // one and pass.
    const qint64 tipos = swcInteiro(Select_Generico_Valor_SFA(
        QStringLiteral("Select COUNT(*)  From (  Select Distinct C.Controle_por_Lote, C.Aplicacao_Processo_Produtivo  From FA_Solicitacao_NF_Item A,"
                       " CE_Produto B, CE_Tipo_Produto C  Where B.ID_Produto = A.ID_Produto    and C.ID_Tipo_Produto = B.ID_Tipo_Produto"
                       "    and A.ID_Solicitacao_NF = ")
        + s + QStringLiteral(" ) Z ")));
    if (tipos >= 2)
        return swcRecusar(QStringLiteral("Materiais Produtivos, Aplicados no Processo Produtivo e Materiais Improdutivos não podem ser misturados. "
                                         "Favor verificar!!!"));
    // The counterpart account is needed only for an outgoing 949 S request that has lots; by this
    // point the mixed case is gone, so one lot means they all have one.
    if (saida && comLote > 0 && Texto("ID_CContabil_CPartida_Estoque").isEmpty() && Operacao_Entre({"949 S"}))
        return swcRecusar(QStringLiteral("Favor informar a Conta Contábil de Contra Partida Estoque!"));
    return true;
}

// Does nothing while the record is being edited, because the checks and the server work from the
// saved request and would miss changes still on screen.
void TfrmFA_Solicitacao_NF::btnFinalizarClick()
{
    if (Editando() || Inteiro("ID_Solicitacao_NF") <= 0)
        return;
    if (!Verificar_Finalizacao())
        return;
    if (!vx::confirm(QStringLiteral("Esta Solicitação será Finalizada.\rConfirma a Operação?")))
        return;
    // Hidden before the command goes out, so the button cannot be pressed a second time while the
    // request is on its way.
    btnFinalizar->setVisible(false);
    Alterar_Status_Solicitacao(vx::domain::Status_Solicitacao_NF::Finalizada);
}

// Serves both directions: finalising sends the request forward and the tax department's return
// sends it back to open. The list is reopened after a refusal too, so the window shows the status
// the server really holds.
void TfrmFA_Solicitacao_NF::Alterar_Status_Solicitacao(int Status)
{
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SFA, QStringLiteral("<alterar_status_solicitacao_nf>")
                                                                        + Elemento_Comando("id_solicitacao_nf", Inteiro("ID_Solicitacao_NF"))
                                                                        + Elemento_Comando("id_status_solicitacao_nf", qint64(Status))
                                                                        + QStringLiteral("</alterar_status_solicitacao_nf>"));
    if (!r.Aceito())
        vx::information(r.Recusa);
    Reabrir_Solicitacoes(false);
}

// ---- Approvals ----

bool TfrmFA_Solicitacao_NF::Aprovar_Reprovar_Solicitacao(const QString &Nivel, const QString &Confirmacao, const QString &Acao)
{
    // An empty Confirmacao skips the question; the rejections use that because the user has
    // already gone through the notice. Nivel is "F" for the tax department or "G" for the manager,
    // and Acao is "A" to approve or "R" to reject.
    if (!Confirmacao.isEmpty() && !vx::confirm(Confirmacao + QStringLiteral("\rConfirma a Operação?"))) {
        vx::information(QStringLiteral("A aprovação da Solicitação foi abortada."));
        return false;
    }
    const Resposta_Comando r = Executar_Comando(
        Enviar_Comando_SFA, QStringLiteral("<aprov_repr_solicitacao_nf>") + Elemento_Comando("id_solicitacao_nf", Inteiro("ID_Solicitacao_NF"))
                                + Elemento_Comando("tipo_de_aprov_reprov", Nivel) + Elemento_Comando("aprov_repr", Acao)
                                + Elemento_Comando("id_entidade", qint64(frmMain->Entidade_Atual)) + QStringLiteral("</aprov_repr_solicitacao_nf>"));
    // The server refuses what the buttons should not have allowed (another user acting meanwhile).
    if (!r.Aceito()) {
        // The refusal text is shown here, so a caller that ignores the result still leaves the
        // user informed.
        vx::information(r.Recusa);
        return false;
    }
    return true;
}

// True when no item has a product with a null fiscal classification. The join leaves out items
// without a product, so those do not block the approval.
bool TfrmFA_Solicitacao_NF::Verificar_Classificacao_Fiscal_Itens()
{
    return swcInteiro(Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) as Contador  From FA_Solicitacao_NF_Item A, CE_Produto B"
                                                               " Where B.ID_Produto = A.ID_Produto   and B.Codigo_Classif_Fiscal Is Null"
                                                               "   and A.ID_Solicitacao_NF = ")
                                                + vx::sqlNumber(Inteiro("ID_Solicitacao_NF"))))
           <= 0;
}

// Lots owned neither by the company nor by the request's customer need a second thought.
bool TfrmFA_Solicitacao_NF::Confirmar_Lotes_de_Terceiros()
{
    // A lot is counted when its owner's tax number differs from the company's and its owner is not
    // the request's customer. A lot of customer A on a request for A is not counted; the same lot
    // on a request for customer B is.
    const qint64 outros = swcInteiro(Select_Generico_Valor_SFA(
        QStringLiteral("Select Count(*) as Contador  From FA_Solicitacao_NF_Item A, CE_Lote B, PG_Terceiro C, PG_Empresa D, FA_Solicitacao_NF E"
                       "  Where B.ID_Empresa = A.ID_Empresa    and B.Serie_Lote = A.Serie_Lote    and B.ID_Lote = A.ID_Lote"
                       "    and C.ID_Terceiro = B.Proprietario_Lote    and D.ID_Empresa = A.ID_Empresa"
                       "    and E.ID_Solicitacao_NF = A.ID_Solicitacao_NF    and D.CNPJ_Empresa <> C.CNPJ_CPF"
                       "    and E.ID_Terceiro <> B.Proprietario_Lote    and A.ID_Solicitacao_NF = ")
        + vx::sqlNumber(Inteiro("ID_Solicitacao_NF"))));
    // With no such lots the question is not asked and the result is true; otherwise the user's
    // answer decides.
    return outros <= 0
           || vx::confirm(QStringLiteral("Existe(m) Lote(s) que não pertence(m) a Empresa Atual e nem ao Terceiro Selecionado!\rDeseja Prosseguir?"));
}

void TfrmFA_Solicitacao_NF::btnAprova_DeptoFiscalClick()
{
    // The same right that enables the button is tested again at the press, since the request or
    // the rights may have changed since the buttons were set.
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Depto_Fiscal_Solicitacao_NF, false) && !Verificar_Aprovacao_Fiscal_Simplificada()) {
        vx::information(kSWC_Sem_Direito_Fiscal);
        return;
    }
    // Fiscal classification is demanded at this approval and not at finalisation, so a request can
    // reach the tax department without it and stop here.
    if (!Verificar_Classificacao_Fiscal_Itens()) {
        vx::information(QStringLiteral("Alguns Itens da Solicitação de Nota Fiscal não possuem Classificação Fiscal definida. Verifique!"));
        return;
    }
    if (!Confirmar_Lotes_de_Terceiros())
        return;
    // The result is not needed: a refusal or a "no" has shown its message, and the list is
    // reopened in each case.
    Aprovar_Reprovar_Solicitacao(QStringLiteral("F"), QStringLiteral("A Solicitação será Aprovada pelo Departamento Fiscal."), QStringLiteral("A"));
    Reabrir_Solicitacoes(false);
}

void TfrmFA_Solicitacao_NF::btnAprova_GerenciaClick()
{
    // Compares with the approver on the current record, so handing the approval to another person
    // takes this right away from the previous one.
    if (Inteiro("ID_Resp_Aprov_SolNF") != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("O usuário logado atualmente não é o superior definido para fazer a aprovação."));
        return;
    }
    // Checked at finalisation too, but the customer may have been blocked while the request waited
    // for approval.
    if (!Verificar_Cliente_Bloqueado_Credito()) {
        vx::information(kSWC_Bloqueado);
        return;
    }
    if (!Confirmar_Lotes_de_Terceiros())
        return;
    Aprovar_Reprovar_Solicitacao(QStringLiteral("G"), QStringLiteral("A Solicitação será Aprovada pela Gerência."), QStringLiteral("A"));
    Reabrir_Solicitacoes(false);
}

// ---- Rejections and return, each with its notice to the requester ----

bool TfrmFA_Solicitacao_NF::Notificar_Solicitante(const QString &Assunto, const QString &Texto, const QString &Pergunta_Sem_EMail)
{
    // Inside this method Texto is the message body and hides the member function of the same name,
    // so header fields can be read here only through Inteiro or with an explicit this.
    const int solicitante = int(Inteiro("ID_Responsavel_SolNF"));
    TEMail_Rascunho rascunho;
    rascunho.Assunto = Assunto;
    rascunho.Corpo = Texto;
    rascunho.Para_Nomes = Retornar_Descricao_Entidade(solicitante);
    rascunho.Para_Logins = Retornar_Login_Entidade(solicitante);
    // Loops until a message is sent or the user gives it up. Answering "no" to the question opens
    // the same draft again, without what was typed before, since the draft itself is not changed.
    for (;;) {
        const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
        // A result with all five parts empty is taken as a closed window. One filled part, even
        // only the subject, is enough to send.
        if (!escrito.Texto.isEmpty() || !escrito.Assunto.isEmpty() || !escrito.Para.isEmpty() || !escrito.Com_Copia.isEmpty()
            || !escrito.Copia_Oculta.isEmpty()) {
            Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, escrito.Destinatarios({QString::number(solicitante)}));
            return true;
        }
        // "Yes" here means yes, do not send. The false it returns makes the callers stop, so no
        // status changes without a notice.
        if (vx::confirm(Pergunta_Sem_EMail))
            return false;
    }
}

namespace {

// The number is put in before the user's name is appended, so a "%1" inside a name would not be
// replaced. The text ends at the remarks label, where the user goes on writing. For request 120 it
// begins "A Solicitação de Nota Fiscal nº 120 foi cancelada por".
QString swcCorpo(const QString &Inicio, qint64 Solicitacao)
{
    return Inicio.arg(Solicitacao) + QStringLiteral(" por ") + frmMain->Nome_Entidade_Atual + QStringLiteral("\rObservações: ");
}

// Shared by both rejections. It warns that without the e-mail the cancellation is not made, which
// holds because both handlers return when the notice was not sent.
const QString kSWC_Sem_EMail_Cancelamento =
    QStringLiteral("Nenhuma notificação será enviada ao Emissor do Pedido.\rTem certeza de que NÃO quer enviar o E-mail? Se não enviar o E-mail, o "
                   "cancelamento não será efetuado.");

} // namespace

void TfrmFA_Solicitacao_NF::btnReprova_DeptoFiscalClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Depto_Fiscal_Solicitacao_NF, false) && !Verificar_Aprovacao_Fiscal_Simplificada()) {
        vx::information(kSWC_Sem_Direito_Fiscal);
        return;
    }
    if (!vx::confirm(QStringLiteral("A Solicitação de Nota Fiscal será cancelada e será enviado um E-mail notificando o emissor.\rConfirma a Operação?")))
        return;
    // The number is read once, so subject and body name the same request.
    const qint64 numero = Inteiro("ID_Solicitacao_NF");
    // The notice comes before the server command: giving up the e-mail leaves the request as it
    // was.
    if (!Notificar_Solicitante(QStringLiteral("Cancelamento da Solicitação de Nota Fiscal: %1").arg(numero),
                               swcCorpo(QStringLiteral("A Solicitação de Nota Fiscal nº %1 foi cancelada"), numero), kSWC_Sem_EMail_Cancelamento))
        return;
    // The confirmation is empty because the question was asked above. On a refusal two messages
    // appear, the server's reason first and then this general one.
    if (!Aprovar_Reprovar_Solicitacao(QStringLiteral("F"), QString(), QStringLiteral("R")))
        vx::information(QStringLiteral("Ocorreu um erro durante a tentativa de alteração da Solicitação"));
    Reabrir_Solicitacoes(false);
}

void TfrmFA_Solicitacao_NF::btnReprova_GerenciaClick()
{
    if (Inteiro("ID_Resp_Aprov_SolNF") != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("O usuário logado atualmente não é o superior definido para fazer a Reprovação."));
        return;
    }
    // Unlike the tax department's rejection there is no question first; the manager can still back
    // out by leaving the message empty and confirming that it is not to be sent.
    const qint64 numero = Inteiro("ID_Solicitacao_NF");
    if (!Notificar_Solicitante(QStringLiteral("Cancelamento da Solicitação de Nota Fiscal: %1").arg(numero),
                               swcCorpo(QStringLiteral("A Solicitação de Nota Fiscal nº %1 foi cancelada"), numero), kSWC_Sem_EMail_Cancelamento))
        return;
    if (!Aprovar_Reprovar_Solicitacao(QStringLiteral("G"), QString(), QStringLiteral("R")))
        vx::information(QStringLiteral("Ocorreu um erro durante a tentativa de alteração da Solicitação"));
    Reabrir_Solicitacoes(false);
}

void TfrmFA_Solicitacao_NF::btnDevolver_DeptoFiscalClick()
{
    // Only the tax behaviour counts here, matching the button: a user admitted by the simplified
    // rule may approve or reject but not return.
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Depto_Fiscal_Solicitacao_NF, false)) {
        vx::information(kSWC_Sem_Direito_Fiscal);
        return;
    }
    if (!vx::confirm(QStringLiteral("A Solicitação de Nota Fiscal voltará para o Status de não finalizada, para que seja refeita pelo solicitante.\r"
                                    "Confirma a Operação?")))
        return;
    const qint64 numero = Inteiro("ID_Solicitacao_NF");
    // The question is shorter than the one for rejections because nothing is cancelled, but giving
    // up the e-mail still stops the return.
    if (!Notificar_Solicitante(QStringLiteral("Modificações necessárias na Solicitação de Nota Fiscal: %1").arg(numero),
                               swcCorpo(QStringLiteral("Solicitada a modificação da Solicitação de Nota Fiscal nº %1"), numero),
                               QStringLiteral("Nenhuma notificação será enviada ao Emissor do Pedido.\rTem certeza de que NÃO quer enviar o E-mail?")))
        return;
    // A return is a plain change of status back to open, not a rejection, so it does not use the
    // approval command. The list is reopened inside the call.
    Alterar_Status_Solicitacao(vx::domain::Status_Solicitacao_NF::Aberta);
}

// ---- Cancellation ----

void TfrmFA_Solicitacao_NF::btnCancelar_Solicitacao_NFClick()
{
    if (!vx::confirm(QStringLiteral("Confirma o cancelamento da Solicitãção de NF?")))
        return;
    Enviar_Cancelamento_Solicitacao();
}

void TfrmFA_Solicitacao_NF::Enviar_Cancelamento_Solicitacao()
{
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SFA, QStringLiteral("<cancelar_fa_solicitacao_nf>")
                                                                        + Elemento_Comando("id_solicitacao_nf", Inteiro("ID_Solicitacao_NF"))
                                                                        + QStringLiteral("</cancelar_fa_solicitacao_nf>"));
    // After a refusal the list is left as it is, unlike in Alterar_Status_Solicitacao; it is
    // reopened only when the cancellation was accepted.
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        return;
    }
    Reabrir_Solicitacoes(false);
}

// ---- Re-entry request from a processing invoice ----

void TfrmFA_Solicitacao_NF::btnCriar_Solicitacao_ReentradaClick()
{
    // Both stay at zero when the search is closed without a choice, and the test after the block
    // then ends the handler. The inner block destroys the search window before any question is
    // asked.
    int serie = 0, numero = 0;
    {
        TfrmFA_Procura_Nota_Fiscal procura(this);
        procura.btnProcura_Cliente->setVisible(true);
        procura.Procura_Com_TreeView = true;
        procura.Seleciona_Capa = true;
        vx::showModal(procura);
        if (procura.Item_Selecionado) {
            serie = procura.ID_Serie_Selecionada;
            numero = procura.ID_Nota_Fiscal_Selecionada;
        }
    }
    if (serie <= 0 || numero <= 0)
        return;
    // A re-entry request for the same invoice blocks a new one unless its status is 6 or 7. An
    // invoice whose earlier requests are all in those two can therefore be used again.
    if (swcInteiro(Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) as Contador  From FA_Solicitacao_NF  Where ID_Status_Solicitacao_NF not in (6, 7)"
                                                            "   and NF_Reentrada_ID_Serie = ")
                                             + vx::sqlNumber(serie) + QStringLiteral("   and NF_Reentrada_ID_Nota_Fiscal = ") + vx::sqlNumber(numero)))
        >= 1) {
        vx::information(QStringLiteral("NF de Reentrada já emitida, ou em processo de emissão, para a nota fiscal selecionada. Favor verificar!!!"));
        return;
    }
    // One item under 124 S or 125 S is enough to accept the invoice. The operation numbers are
    // looked up for the current company, because each company has its own.
    if (swcInteiro(Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) as Contador  From FA_Nota_Fiscal_Item A  Where A.ID_Serie = ")
                                             + vx::sqlNumber(serie) + QStringLiteral("   and A.ID_Nota_Fiscal = ") + vx::sqlNumber(numero)
                                             + QStringLiteral("   and A.ID_Entrada_Saida in (") + vx::sqlNumber(Operacao("124 S")) + QStringLiteral(", ")
                                             + vx::sqlNumber(Operacao("125 S")) + QStringLiteral(") ")))
        < 1) {
        vx::information(QStringLiteral("A NF selecionada não é uma Industrialização Efetuada para outra Empresa, portanto, não é possível emitir NF de "
                                       "Reentrada para a mesma!!!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("A Solicitação de Nota Fiscal de Reentrada será gerada automaticamente a partir da NF de Industrialização Efetuada "
                                    "para outra Empresa que foi selecionada!!! Confirma a operação?")))
        return;
    // The server builds the whole request from the invoice; the window sends only the company, the
    // user and the invoice's series and number.
    const Resposta_Comando r = Executar_Comando(
        Enviar_Comando_SFA, QStringLiteral("<inserir_solicitacao_de_nf_de_reentrada>") + Elemento_Comando("id_empresa", qint64(frmMain->Empresa_Atual))
                                + Elemento_Comando("id_entidade", qint64(frmMain->Entidade_Atual)) + Elemento_Comando("nf_reentrada_id_serie", qint64(serie))
                                + Elemento_Comando("nf_reentrada_id_nota_fiscal", qint64(numero)) + QStringLiteral("</inserir_solicitacao_de_nf_de_reentrada>"));
    if (!r.Aceito()) {
        vx::information(r.Recusa);
    } else {
        // The new number comes back in the reply. If the element is missing or blank, both
        // messages are left out although the command was accepted.
        const QString nova =
            r.Xml.documentElement().firstChildElement(QStringLiteral("numero_da_solicitacao_de_nf_de_reentrada_inserida")).text().trimmed();
        if (!nova.isEmpty()) {
            vx::information(QStringLiteral("Inserida a Solicitação de NF nº: ") + nova);
            vx::information(QStringLiteral("Favor verificar e finalizar a mesma!!!"));
        }
    }
    // The only call here that passes true, asking for the last record, as the request just created
    // is the one to verify and finalise. It also runs after a refusal.
    Reabrir_Solicitacoes(true);
}
