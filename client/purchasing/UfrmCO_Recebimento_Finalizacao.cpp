// The receipt window's finalisation: the chain of checks, each of which stops it with its own
// message before anything but generic selects, the totals refresh and the divergence query
// reached the server; the due dates of the payment condition; the one command that finalises
// and creates the payable titles; the notices after success; and the receipt's titles.

#include "client/purchasing/UfrmCO_Recebimento.h"

#include "client/finance/UfrmFI_Retornar_Todos_Vencimentos_NF.h"
#include "client/purchasing/Recebimento_HTML.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr int kFin_Comportamento_Vencidos = 99; // receives the notice of an overdue title

const QString kFin_Especie_CFOP = QStringLiteral("Recebimento não pode ser finalizado, verifique a Espécie da NF e CFOP informado!");
const QString kFin_Condicao_Informada = QStringLiteral("A Condição de Pagamento deve ser informada!");

// Text that does not read as an integer becomes 0, so an empty select answer and a zero id look
// alike to the callers. They test for "> 0" or compare with an expected id, which makes 0 mean
// "none": " 12 " gives 12, "" gives 0.
int finInteiro(const QString &texto)
{
    return int(vx::strToIntDef(texto.trimmed(), 0));
}

// Expects a select whose one value is a count. The checks mostly use it negated, with selects that
// count the offending lines, so a count of 0 lets the receipt pass and 1 or more stops it.
bool finExiste(const QString &Contagem)
{
    return finInteiro(Select_Generico_Valor_SCO(Contagem)) > 0;
}

// A null amount becomes the default Decimal, the same value the checks compare against as zero. An
// amount the user never filled in therefore behaves like one typed as 0.
vx::Decimal finDecimal(const vx::Field *f)
{
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

} // namespace

// The checks and the steps after them, each a function of the window's receipt; a check
// answers false when it stopped the finalisation (its message shown).
struct TFinalizacao_Recebimento {
    // The window is held by reference and this struct has no state of its own. What must outlast a
    // step, such as Divergencias, Lotes_Destino_Estoque_sem_Observacao or Data_Vencimento, is
    // written to the window, so an instance may not outlive it.
    TfrmCO_Recebimento &J;

    vx::ClientDataSet &R() { return J.cdsCO_Recebimento; }
    vx::ClientDataSet &Itens() { return J.cdsCO_Recebimento_Item; }
    int Campo(const char *Coluna) const { return J.Campo(Coluna); }
    // The receipt's id as an SQL literal, ready to be put into a select's text. It is read from
    // the window's record at each call, so it follows the record on which the window stands.
    QString Id() const { return vx::sqlNumber(J.Campo("ID_Recebimento")); }
    vx::Decimal Valor(const char *Coluna) { return finDecimal(R().fieldByName(QString::fromLatin1(Coluna))); }
    // A receipt tied to a purchase order through this column is a complementary one. That loosens
    // several steps: Peso_Total accepts no weight, Possui_Itens_Cadastrados accepts no items, and
    // Condicao_Pagamento and Valor_Total switch to rules based on the IPI value.
    bool Complementar() const { return J.Campo("ID_Pedido_Compra_NF_Compl") > 0; }
    // The current product line's column; 0 without lines.
    int Linha(const char *Coluna)
    {
        // The answer depends on where the lines' cursor stands, as only the current record is
        // read. A null column gives 0 as well, so callers cannot tell it from a receipt without
        // lines.
        if (!Itens().active() || Itens().isEmpty())
            return 0;
        const vx::Field *f = Itens().fieldByName(QString::fromLatin1(Coluna));
        return f->isNull() ? 0 : int(f->asInteger());
    }
    // Looks at the current line only, unlike Possui_Linhas_CFOP, which asks the server about every
    // line of the receipt. The codes are given without their first digit, such as "552".
    bool Linha_de_CFOP(std::initializer_list<const char *> CFOPs)
    {
        const int entrada = Linha("ID_Entrada_Saida");
        // The test for a positive entry type keeps a line without one, read as 0, from matching a
        // code whose lookup also yields 0.
        for (const char *c : CFOPs)
            if (entrada > 0 && entrada == J.Entrada_CFOP(c))
                return true;
        return false;
    }
    // Lines whose entry type is one of these CFOPs of kind "E" of the current company.
    bool Possui_Linhas_CFOP(std::initializer_list<const char *> CFOPs)
    {
        QStringList ids;
        for (const char *c : CFOPs)
            ids << vx::sqlNumber(J.Entrada_CFOP(c));
        // Counts the lines stored on the server, not those loaded in the window. With two codes
        // that resolve to entry types 12 and 34, the condition reads "in (12, 34)", and one line
        // of either type is enough for true.
        return finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1    and ID_Entrada_Saida in (%2)")
                             .arg(Id(), ids.join(QStringLiteral(", "))));
    }
    // Queries the server at each call. Contas_Retencao uses it to decide whether withholding
    // accounts matter, and Vencimentos to choose the net value of the services instead of the
    // invoice total.
    bool Servicos() { return Possui_Linhas_CFOP({"000", "933"}); }
    // Skips two characters and takes the next three, so the text must begin with one digit and a
    // separator: "1.352" gives "352". When the field lists several codes only the first is read,
    // and a blank field gives an empty text, which Especie_CFOP takes as no CFOP.
    QString CFOP() { return R().fieldByName(QStringLiteral("CFOPS_NF_Receb"))->asString().trimmed().mid(2, 3); }
    // Returning false lets a check be written as "condition || Recusar(message)". The short
    // circuit of || means the message appears only when the condition failed, and the false then
    // ends the chain in btnFinalizarClick.
    bool Recusar(const QString &Mensagem)
    {
        vx::information(Mensagem);
        return false;
    }

    // ---- 1 to 12 ----
    bool Em_Edicao() { return !J.Editando() || Recusar(QStringLiteral("Registro em modo de Edição, não é possível a Finalização do Recebimento")); }
    bool Permissao() { return J.Permite_Inc_Alt_Excl || Recusar(QStringLiteral("Você não tem permissão para executar a operação solicitada!")); }
    bool Responsavel_Frete() { return Campo("ID_Responsavel_Frete") > 0 || Recusar(QStringLiteral("É obrigatório informar o Responsável pelo Frete!")); }
    bool Origens_Compra()
    {
        // The Distinct runs over the six tax columns and leaves out the origin's id. Two different
        // purchase origins with the same tax setup thus collapse into one row and count as
        // compatible; a difference in a single column gives two rows.
        const QString colunas = QStringLiteral("Select Distinct O.ID_Tipo_Tributacao_ICMS, O.ID_Tipo_Tributacao_IPI, O.ID_PIS_COFINS_CST_Grupo,"
                                               " O.Interest_ID_Tipo_Trib_ICMS, O.Interest_ID_Tipo_Trib_IPI, O.Interest_ID_PIS_COFINS_CST_Grupo");
        const auto pedidos = Linhas_Select_SCO(colunas + QStringLiteral("  From CO_Recebimento_Item I, CO_Pedido P, PG_Origem_Compra O"
                                                                        "  Where I.ID_Recebimento = %1 and P.ID_Pedido_Compra = I.ID_Pedido_Compra"
                                                                        "    and O.ID_Origem_Compra = P.ID_Origem_Compra")
                                                             .arg(Id()));
        // Lines that come from a contract carry no link to the order used above, so their origins
        // are reached through the contract's receipt item.
        const auto contratos = Linhas_Select_SCO(
            colunas + QStringLiteral("  From CO_Recebimento_Item I, CO_Contrato_Item_Recebimento CR, CO_Contrato C, PG_Origem_Compra O"
                                     "  Where I.ID_Recebimento = %1 and CR.ID_Contrato_Item_Recebimento = I.ID_Contrato_Item_Receb"
                                     "    and C.ID_Contrato = CR.ID_Contrato and O.ID_Origem_Compra = C.ID_Origem_Compra")
                          .arg(Id()));
        // Orders and contracts are each judged on their own, and more than one tax setup in either
        // stops the receipt. No rows at all, as when no line has a contract, passes too.
        return (pedidos.size() <= 1 && contratos.size() <= 1) || Recusar(QStringLiteral("Existem Origens de Compra Incompatíveis entre si. Verifique!"));
    }
    bool Peso_Total()
    {
        // The conditions go from cheap to dear: the weight and the complementary mark come from
        // the loaded record, and the window is asked about its items only when both of them fail.
        return Valor("Peso_Total_Receb") > vx::Decimal() || Complementar() || !J.Possui_Itens(false)
               || Recusar(QStringLiteral("Para finalização do Recebimento é obrigatório o preenchimento do Peso Total Bruto!"));
    }
    // For a receipt whose current line is of CFOP 552, looks for fixed assets already registered
    // in the company's group. Each line is checked by its own query, and other receipts pass at
    // once.
    bool Ativo_Fixo()
    {
        if (!Linha_de_CFOP({"552"}))
            return true;
        // The descriptions of all offending lines are collected before refusing, so the user sees
        // the whole list in one message instead of one line per attempt.
        QString lista;
        for (int i = 0; i < Itens().recordCount(); ++i) {
            const QString item = Itens().valueAt(i, Itens().fieldByName(QStringLiteral("ID_Recebimento_Item"))).toString();
            // Follows the line to the outgoing invoice item it came from, then to the item of that
            // invoice's request and to its asset A. B is an asset with the same Identificador and
            // no write-off date, in a company of the same group as the current one.
            if (finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item I, FA_Nota_Fiscal_Item F, FA_Solicitacao_NF_Item S, AF_Ativo_Fixo A,"
                                         " AF_Ativo_Fixo B, PG_Empresa EA, PG_Empresa EB  Where I.ID_Recebimento = %1 and I.ID_Recebimento_Item = %2"
                                         "    and F.ID_Serie = I.ID_Serie_NF_Saida and F.ID_Nota_Fiscal = I.ID_Nota_Fiscal_Saida"
                                         "    and F.ID_Nota_Fiscal_Item = I.ID_Nota_Fiscal_Item_Saida and S.ID_Solicitacao_NF = F.ID_Solicitacao_NF"
                                         "    and S.ID_Solicitacao_NF_Item = F.ID_Solicitacao_NF_Item and A.ID_Ativo_Fixo = S.ID_Ativo_Fixo"
                                         "    and IsNull(B.Identificador, '') = IsNull(A.Identificador, '') and B.Data_da_Baixa Is Null"
                                         "    and EA.ID_Empresa = %3 and EB.ID_Empresa = B.ID_Empresa and EB.ID_Empresa_Grupo = EA.ID_Empresa_Grupo")
                              .arg(Id(), vx::sqlNumber(finInteiro(item)), vx::sqlNumber(frmMain->Empresa_Atual))))
                lista += Itens().valueAt(i, Itens().fieldByName(QStringLiteral("Descricao_Item"))).toString().trimmed()
                         + QStringLiteral(" já cadastrado nesta empresa!!!\r");
        }
        // Puts the cursor back on the first line, whichever line the user had selected. Later
        // checks that go through Linha or Linha_de_CFOP read from this record.
        Itens().first();
        return lista.isEmpty() || Recusar(lista);
    }
    bool Insumos()
    {
        // The supplier is looked up only when a value of inputs was typed in; a zero or missing
        // value passes without the call.
        return Valor("Insumos_Empregados_Receb") <= vx::Decimal() || !Verificar_Terceiro_com_Perc_Insumos_Beneficiamento(Campo("ID_Terceiro"))
               || Recusar(QStringLiteral("Não é possível informar valor de Insumos Empregados ao processo quando o fornecedor possuir o Percentual de "
                                         "Insumos Utilizados no Beneficiamento preenchido. Favor verificar!!!"));
    }
    bool Produtos_CFOP()
    {
        return !Verificar_Produtos_Incompativeis_com_CFOP(Campo("ID_Recebimento"), 0, 0, 0)
               || Recusar(QStringLiteral("Neste Recebimento existem itens com Produtos que não podem ser aplicados à esta Natureza de Operação (CFOP). "
                                         "Favor verificar!!!"));
    }
    // Whether a payment condition must be present or absent depends on the operation. It must be
    // absent when the operation does not require one, present when it does, and absent again for a
    // complementary invoice without IPI.
    bool Condicao_Pagamento()
    {
        // The operation comes from the receipt's own complementary entry type when it has one,
        // otherwise from its first line by item number. With neither, it stays 0 and is passed on
        // as such.
        int operacao = Campo("ID_Entrada_Saida_NF_Compl");
        if (operacao <= 0)
            operacao = finInteiro(Select_Generico_Valor_SCO(
                QStringLiteral("Select ID_Entrada_Saida  From CO_Recebimento_Item  Where ID_Recebimento = %1  Order By ID_Recebimento_Item").arg(Id())));
        const bool condicao = Campo("ID_Condicao_Pagamento") > 0;
        if (!Verificar_Operacao_Exige_Condicao_Pagamento(frmMain->Empresa_Atual, operacao))
            return !condicao || Recusar(QStringLiteral("Não é possível informar Condição de Pagamento para o tipo de Operação de Entrada da Nota Fiscal!!!"));
        // From here on the operation requires a condition. An ordinary receipt, or a complementary
        // one with IPI such as 50.00, must have it; a complementary one whose IPI is 0 falls
        // through to the last test and must not.
        if (!Complementar() || Valor("IPI_Valor_Total_Receb") > vx::Decimal())
            return condicao || Recusar(kFin_Condicao_Informada);
        return !condicao || Recusar(QStringLiteral("A Condição de Pagamento não pode ser informada para notas fiscais somente complementares de ICMS!"));
    }
    bool Responsavel_Recebimento()
    {
        // Reads the responsible user from the server, not from the window's copy, which may be
        // older than the last change. If no row or no user comes back the value is 0, and that
        // does not match a logged-in user with a positive id.
        return finInteiro(Select_Generico_Valor_SCO(QStringLiteral("Select ID_Resp_Modificacao_Receb  From CO_Recebimento  Where ID_Recebimento = ") + Id()))
                   == frmMain->Entidade_Atual
               || Recusar(QStringLiteral("Não é Possível a Finalização de um Recebimento que foi incluído por outro usuário!"));
    }
    bool XML_NFe()
    {
        // Only kind 55 needs the XML. For other kinds the || stops before the window is asked
        // whether it has been received.
        if (Campo("ID_Especie") != 55 || J.Verificar_XML_NFe_Recebido())
            return true;
        // The two mailboxes are fetched only once the refusal is certain, since they serve just to
        // tell the user where the supplier should send the file.
        const Vetor_Dinamico_Padrao caixas = Select_Generico_Linha_SCO(
            QStringLiteral("Select Email_Recebimento_NFe_1, Email_Recebimento_NFe_2  From CO_Parametro  Where ID_Empresa = ")
            + vx::sqlNumber(frmMain->Empresa_Atual));
        return Recusar(QStringLiteral("Arquivo XML da NF-e não foi recebido previamente. Impossível finalizar o recebimento desta Nota Fiscal! Favor "
                                      "solicitar ao fornecedor que encaminhe o arquivo para ")
                       + caixas.value(0).trimmed() + QStringLiteral(" ou ") + caixas.value(1).trimmed() + QStringLiteral("!!!"));
    }
    bool Condicao_Contratos()
    {
        // True when the dataset is open and its current record points to a contract item. It is
        // used for the product lines and for the service lines alike.
        const auto contrato = [](const vx::ClientDataSet &c) {
            return c.active() && !c.isEmpty() && !c.fieldByName(QStringLiteral("ID_Contrato_Item_Receb"))->isNull()
                   && c.fieldByName(QStringLiteral("ID_Contrato_Item_Receb"))->asInteger() > 0;
        };
        // Saves the query when neither the current product line nor the current service line comes
        // from a contract.
        if (!contrato(Itens()) && !contrato(J.cdsCO_Recebimento_Servico))
            return true;
        // Counts lines whose contract has another payment condition than the receipt. A contract
        // without one counts as 0, so it differs from a receipt with condition 5 and stops it.
        return !finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item I, CO_Contrato_Item_Recebimento CR, CO_Contrato C"
                                         "  Where I.ID_Recebimento = %1 and CR.ID_Contrato_Item_Recebimento = I.ID_Contrato_Item_Receb"
                                         "    and C.ID_Contrato = CR.ID_Contrato and IsNull(C.ID_Condicao_Pagamento, 0) <> %2")
                              .arg(Id(), vx::sqlNumber(Campo("ID_Condicao_Pagamento"))))
               || Recusar(QStringLiteral("Existe(m) Divergência(s) entre as Condições de Pagamento. Verificar Contratos de Compra!!!"));
    }

    // ---- 13 to 24 ----
    // The checks after this one read the refreshed totals: a refused refresh ends the chain.
    bool Totais() { return J.Atualizar_Totais(); }
    bool Valores_XML()
    {
        // The comparison with the XML applies to kind 55 alone and is left out when the current
        // line is of CFOP 604.
        if (Campo("ID_Especie") != 55 || Linha_de_CFOP({"604"}))
            return true;
        // The total is compared before the taxes, and each has its own message, so the user learns
        // which of the two to look at. The tax comparison is not made when the total already
        // differs.
        if (!J.Validar_Total_NF_com_XML())
            return Recusar(QStringLiteral("Valor Total do Recebimento é diferente do Valor Total informado no Arquivo XML Interpretado!!!"));
        return J.Validar_Impostos_NF_com_XML()
               || Recusar(QStringLiteral("Valor Total dos Impostos(ICMS e/ou IPI) diferente do Valor Total informado no Arquivo XML Interpretado!!!"));
    }
    bool Doacao_Amostra()
    {
        // One positive amount among the four taxes is enough to make the query below necessary.
        // With all of them at zero there is no tax to recover and the lines' entry types do not
        // matter.
        bool impostos = false;
        for (const char *c : {"ICMS_Valor_Total_Receb", "IPI_Valor_Total_Receb", "PIS_Valor_Total_Receb", "COFINS_Valor_Total_Receb"})
            impostos = impostos || Valor(c) > vx::Decimal();
        // A line without a company of its own takes the receipt's through IsNull, because an entry
        // type is found by company and id together.
        return !impostos
               || !finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item I, PG_Entrada_Saida E  Where I.ID_Recebimento = %1"
                                            "    and E.ID_Empresa = IsNull(I.ID_Empresa, %2) and E.ID_Entrada_Saida = I.ID_Entrada_Saida"
                                            "    and E.ID_Tipo_Lote_de_Entrada = 6")
                                 .arg(Id(), vx::sqlNumber(Campo("ID_Empresa"))))
               || Recusar(QStringLiteral("Não é permitido efetuar recuperação de impostos para CFOPs relativos a operações de Doação/Amostra!"));
    }
    // The lines' order items down to their production destination of type 1 and its sales item.
    QString Destinos_PV() const
    {
        // Returns only the From and Where parts. Callers put their own "Select Count(*)" in front
        // and add further "and" conditions that use the aliases I, P, D and V, so renaming one
        // here breaks Pecas_PV and Destinos_Cancelados. The joins drop lines without an order
        // item, destination or sales item.
        return QStringLiteral("  From CO_Recebimento_Item I, CO_Pedido_Item P, PR_Ordem_Producao_Proc_Item_Destino D, VD_Pedido_Item V"
                              "  Where I.ID_Recebimento = %1 and P.ID_Pedido_Compra = I.ID_Pedido_Compra and P.ID_Pedido_Compra_Item = I.ID_Pedido_Compra_Item"
                              "    and D.ID_OP_Proc_Item_Destino = P.ID_OP_Proc_Item_Destino and D.ID_Tipo_Destino = 1"
                              "    and V.ID_Pedido_Venda = D.ID_Pedido_Venda and V.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item")
            .arg(Id());
    }
    bool Pecas_PV()
    {
        // Counts lines whose sales item is invoiced by pieces but which have no number of pieces.
        // A null quantity is treated like 0, and sales items with another value than 'S' are left
        // out.
        return finInteiro(Select_Generico_Valor_SPR(QStringLiteral("Select Count(*)") + Destinos_PV()
                                                    + QStringLiteral("    and V.Faturamento_por_Pecas = 'S' and IsNull(I.Quantidade_Pecas_Recebida, 0) = 0")))
                   == 0
               || Recusar(QStringLiteral("Existem algum item da Nota Fiscal, que esta vinculado a um PV de Faturamento por Peças, cuja quantidade de "
                                         "peças não foi informada!"));
    }
    // Kind and CFOP must agree in both directions for the paired cases, so each pair needs two
    // conditions. Kinds 4 and 57 go with "352", 6 with "252" and 7 with "302"; kinds 1, 2 and 55
    // need some CFOP, and 3, 5 and 8 must have none.
    bool Especie_CFOP()
    {
        const int especie = Campo("ID_Especie");
        const QString cfop = CFOP();
        const auto em = [&](std::initializer_list<int> especies) { return std::find(especies.begin(), especies.end(), especie) != especies.end(); };
        // Each "not A or B" reads as "if A then B". Kind 57 with "352" meets them all. Kind 55
        // with "352" meets the first, as it is neither 4 nor 57, but fails the second, which
        // reserves "352" for those two kinds.
        const bool ok = (!em({4, 57}) || cfop == QLatin1String("352")) && (cfop != QLatin1String("352") || em({4, 57}))
                        && (especie != 6 || cfop == QLatin1String("252")) && (cfop != QLatin1String("252") || especie == 6)
                        && (especie != 7 || cfop == QLatin1String("302")) && (cfop != QLatin1String("302") || especie == 7)
                        && (!em({1, 2, 55}) || !cfop.isEmpty()) && (!em({3, 5, 8}) || cfop.isEmpty());
        return ok || Recusar(kFin_Especie_CFOP);
    }
    bool Transportadora()
    {
        // A carrier is demanded only when the party responsible for the freight is 2; other values
        // pass without one.
        return Campo("ID_Responsavel_Frete") != 2 || Campo("ID_Transportadora") > 0
               || Recusar(QStringLiteral("Recebimento não pode ser finalizado, verifique o Destinatário do Frete e se a placa do caminhão foi selecionada"));
    }
    bool Frete_Improdutivos()
    {
        // Without freight and without insurance there is nothing to forbid, so the lines and their
        // products are not looked at.
        if (Valor("Valor_Frete_Receb") <= vx::Decimal() && Valor("Valor_Seguro_Receb") <= vx::Decimal())
            return true;
        for (int i = 0; i < Itens().recordCount(); ++i) {
            // Lines without a product, which read as 0, are skipped. The first product that
            // belongs to the group ends the loop with the refusal.
            const int produto = finInteiro(Itens().valueAt(i, Itens().fieldByName(QStringLiteral("ID_Produto"))).toString());
            if (produto > 0 && Verificar_Produto_Grupo_7(produto))
                return Recusar(QStringLiteral("Não é permitido informar valores de Frete/Seguro em Recebimento de Materiais Improdutivos!"));
        }
        return true;
    }
    bool Despesa_Improdutivos()
    {
        // Counts lines whose product is of type 7 and has no expense account. The account belongs
        // to the product's record, so the user has to fill it in there and not on the receipt.
        return !finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item I, CE_Produto P  Where I.ID_Recebimento = %1"
                                         "    and P.ID_Produto = I.ID_Produto and P.ID_Tipo_Produto = 7 and P.ID_Despesa Is Null")
                              .arg(Id()))
               || Recusar(QStringLiteral("Para Recebimento de Materiais Improdutivos obrigatoriamente deve possuir Conta de Despesa informada no "
                                         "Cadastro do Produto!"));
    }
    bool Frete_Conhecimento() { return J.Verificar_Frete_Conhecimento_Transporte(); }
    bool Destinos_Cancelados()
    {
        // The answer must be exactly "0" to pass. An empty or unreadable answer therefore stops
        // the finalisation here, where finInteiro would have read it as 0.
        return Select_Generico_Valor_SPR(
                   QStringLiteral("Select Count(*)") + Destinos_PV()
                   + QStringLiteral("    and (D.ID_Resp_Cancelamento Is Not Null"
                                    "      or Exists (Select 1 From VD_Pedido_Item_Entrega E Where E.ID_Pedido_Venda = D.ID_Pedido_Venda"
                                    "        and E.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item and E.Data_Entrega_Item_PV = D.Data_Entrega_Item_PV"
                                    "        and E.ID_Status_PV_Item_Entrega in (2, 3))"
                                    "      or V.ID_Status_Pedido_Item in (2, 3)"
                                    "      or Exists (Select 1 From VD_Pedido X Where X.ID_Pedido_Venda = D.ID_Pedido_Venda"
                                    "        and X.ID_Status_Pedido_Venda in (5, 6, 7, 8, 10)))"))
                       .trimmed()
                   == QLatin1String("0")
               || Recusar(QStringLiteral("Existem destinos de O.P. (PV/Item/Entrega) após o retorno de beneficiamento que foram cancelados! Verificar a "
                                         "respectiva ordem de produção!"));
    }
    bool Valor_Total()
    {
        const vx::Decimal total = Valor("Valor_Total_NF_Receb");
        // A complementary invoice may have a total of 0 as long as it has no IPI. With IPI of
        // 50.00 and a total of 0 it is refused, and an ordinary invoice always needs a positive
        // total.
        if (Complementar())
            return total > vx::Decimal() || Valor("IPI_Valor_Total_Receb") <= vx::Decimal()
                   || Recusar(QStringLiteral("Uma Nota Fiscal Complementar com IPI deve possuir Valor Total!"));
        return total > vx::Decimal() || Recusar(QStringLiteral("Uma Nota Fiscal sem valor não pode ser finalizada!"));
    }
    bool Naturezas()
    {
        // Count(Distinct) ignores nulls, so lines without an entry type do not add one. Once this
        // has passed, the lines that have a type share a single one, and Mesma_Natureza can let
        // the first line stand for the receipt.
        return finInteiro(Select_Generico_Valor_SCO(
                   QStringLiteral("Select Count(Distinct ID_Entrada_Saida)  From CO_Recebimento_Item  Where ID_Recebimento = ") + Id()))
                   <= 1
               || Recusar(QStringLiteral("Não é permitido finalizar uma Aviso de Recebimento que possua mais de uma Natureza de Operação! Favor lançar "
                                         "a referida NF em mais de um Aviso de Recebimento!!!"));
    }

    // ---- 25 to 37 ----
    // Other receipts still counting of the same supplier invoice (the issue date's whole day).
    QString Outros_Recebimentos() const
    {
        // The day is searched as a half-open range, from its start up to but not including the
        // next day. An invoice issued on the 10th at 14:30 is found, one issued on the 11th at
        // 00:00 is not.
        const QDate emissao = J.cdsCO_Recebimento.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"))->asDateTime().date();
        // The receipt itself is left out by its id, otherwise it would count as its own duplicate.
        // A missing status is read as 1 and still counts; only status 3 is passed over.
        return QStringLiteral("Select Count(*)  From CO_Recebimento R  Where R.ID_Empresa = %1    and R.ID_Terceiro = %2    and R.Nota_Fiscal_Receb = %3"
                              "    and R.Data_Emissao_NF_Receb >= %4 and R.Data_Emissao_NF_Receb < %5    and R.ID_Recebimento <> %6"
                              "    and IsNull(R.ID_Status_Recebimento, 1) <> 3")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(J.Campo("ID_Terceiro")), vx::sqlNumber(J.Campo("Nota_Fiscal_Receb")),
                 vx::sqlDate(emissao), vx::sqlDate(emissao.addDays(1)), Id());
    }
    bool Mesma_Natureza()
    {
        // Without an open dataset or without lines the type is 0, and the query then looks for
        // other receipts with lines of type 0.
        const int primeira = finInteiro(Itens().active() && !Itens().isEmpty()
                                            ? Itens().valueAt(0, Itens().fieldByName(QStringLiteral("ID_Entrada_Saida"))).toString()
                                            : QString());
        // Adds its condition to the shared select through the alias R, so a receipt of the same
        // invoice counts only if one of its lines has the same entry type.
        return !finExiste(Outros_Recebimentos()
                          + QStringLiteral("    and Exists (Select 1 From CO_Recebimento_Item I Where I.ID_Recebimento = R.ID_Recebimento"
                                           " and I.ID_Entrada_Saida = %1)")
                                .arg(vx::sqlNumber(primeira)))
               || Recusar(QStringLiteral("A Nota Fiscal em questão já foi recebida anteriormente com a mesma Natureza de Operação. Finalização não "
                                         "permitida!!!"));
    }
    // Only informs and returns true in either case. It must stay after Mesma_Natureza: the select
    // does not compare entry types, and the message may speak of a different one only because an
    // equal one has already ended the chain.
    bool Outra_Natureza()
    {
        if (finExiste(Outros_Recebimentos()))
            vx::information(QStringLiteral("Somente a título de INFORMAÇÃO, esta Nota Fiscal já foi recebida anteriormente. Mas a Natureza de Operação "
                                           "lançada na mesma é diferente da atual!!!"));
        return true;
    }
    bool Itens_sem_Valor()
    {
        // A line is without value only when its total, its ICMS and its IPI are all zero, negative
        // or missing. A line that carries nothing but 30.00 of ICMS, as a complement may, passes.
        return !finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1    and IsNull(Valor_Total_Recebido, 0) <= 0"
                                         "    and IsNull(ICMS_Valor_Receb_Item, 0) <= 0    and IsNull(IPI_Valor_Total_Receb_Item, 0) <= 0")
                              .arg(Id()))
               || Recusar(QStringLiteral("Existem itens no Recebimento que não possuem o valor informado!"));
    }
    bool Retorno_sem_Valor()
    {
        // The question is needed only if the receipt has return items, their merchandise value is
        // not positive and at least one line has a product. The count on the server comes last, so
        // it runs only when the first two conditions leave the matter open.
        if (!J.Possui_Itens_Retorno_Industrializacao() || J.Valor_Mercadoria_Retorno() > vx::Decimal()
            || !finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1 and ID_Produto Is Not Null").arg(Id())))
            return true;
        // The missing value is the user's decision: a yes goes on with the chain, a no ends it
        // without a further message.
        return vx::confirm(QStringLiteral("Para este tipo de operação de entrada é necessário informar o valor da mercadoria de retorno! \r\rDeseja "
                                          "realmente NÃO informar o valor da mercadoria de retorno neste recebimento?"));
    }
    bool Placa()
    {
        // The plate does not matter when a gate entry is already linked or when the current line
        // has no lot control.
        if (Campo("ID_PT_Entrada_Saida") > 0 || Linha("Controle_Lote_ID_Lote") <= 0)
            return true;
        // Return items make the plate mandatory; for other lines with lots the user may confirm
        // going on without it.
        if (J.Possui_Itens_Retorno_Industrializacao())
            return Recusar(QStringLiteral("É obrigatório informar a Placa do Veículo que transportou a mercadoria!"));
        return vx::confirm(QStringLiteral("Não foi informado a placa do caminhão! Deseja continuar?"));
    }
    bool Calculo_Frete() { return J.Verificar_Calculo_Frete_Finalizacao(); }
    // For lines of CFOP 124 or 125, makes sure that what is received from each parent lot does not
    // exceed what the supplier still holds of it.
    bool Saldo_Lote_Terceiro()
    {
        if (!Linha_de_CFOP({"124", "125"}))
            return true;
        // Columns are read by position below: series and number of the parent lot, the sum
        // received, and the balance held by the supplier. Lots owned by the current company's own
        // third-party record are left out through %4.
        const auto pais = Linhas_Select_SCO(
            QStringLiteral("Select PP.Serie_Lote_Pai, PP.ID_Lote_Pai, Sum(I.Quantidade_Recebida),"
                           " (Select Sum(S.Saldo_Atual_Lote) From CE_Lote_Saldo S Where S.ID_Empresa = %2 and S.Serie_Lote = PP.Serie_Lote_Pai"
                           "   and S.ID_Lote = PP.ID_Lote_Pai and S.ID_Almoxarifado = 2 and S.ID_Terceiro = %3)"
                           "  From CO_Recebimento_Item I, CO_Pedido_Item P, PR_Ordem_Producao_Processo PP, CE_Lote L"
                           "  Where I.ID_Recebimento = %1 and P.ID_Pedido_Compra = I.ID_Pedido_Compra and P.ID_Pedido_Compra_Item = I.ID_Pedido_Compra_Item"
                           "    and PP.ID_Ordem_Producao = P.ID_Ordem_Producao and PP.ID_Ordem_Producao_Proc = P.ID_OrdProd_Processo"
                           "    and L.ID_Empresa = %2 and L.Serie_Lote = PP.Serie_Lote_Pai and L.ID_Lote = PP.ID_Lote_Pai"
                           "    and IsNull(L.Proprietario_Lote, 0) <> %4"
                           "  Group By PP.Serie_Lote_Pai, PP.ID_Lote_Pai")
                .arg(Id(), vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Campo("ID_Terceiro")), vx::sqlNumber(Retornar_Terceiro_Empresa_Atual())));
        // Grouping by parent lot matters because several lines may draw on one lot. Lines of 300
        // and 250 add up to 550 and exceed a balance of 500, though each would fit alone. A lot
        // without a balance row reads as 0, so any positive quantity exceeds it.
        for (const QStringList &p : pais)
            if (vx::strToDecimalDef(p.value(2).trimmed()) > vx::strToDecimalDef(p.value(3).trimmed()))
                return Recusar(QStringLiteral("Quantidades informadas excedem o Saldo Atual do Lote do Terceiro, por favor verifique!"));
        return true;
    }
    bool Contas_Retencao()
    {
        if (!Servicos())
            return true;
        // Each pair names a withheld total and the account it is posted to. A further withholding
        // needs just one more pair, as the loop below treats them alike.
        static const char *const retencoes[][2] = {{"ISS_RF_Valor_Total_Receb", "ID_CContabil_RF_ISS"}, {"IRRF_Valor_Total_Receb", "ID_CContabil_RF_IR"}, {"INSS_RF_Valor_Total_Receb", "ID_CContabil_RF_INSS"}, {"PIS_RF_Valor_Total_Receb", "ID_CContabil_RF_PIS"}, {"COFINS_RF_Valor_Total_Receb", "ID_CContabil_RF_COFINS"}, {"CSLL_RF_Valor_Total_Receb", "ID_CContabil_RF_CSLL"}};
        // An account is required only for a tax whose withheld total is positive; an empty account
        // beside a total of 0 is accepted. The first missing one ends the loop.
        for (const auto &[total, conta] : retencoes)
            if (Valor(total) > vx::Decimal() && R().fieldByName(QString::fromLatin1(conta))->asString().trimmed().isEmpty())
                return Recusar(QStringLiteral("Contas de Retenção na Fonte não foram preenchidas corretamente, Verifique!"));
        return true;
    }
    bool Saldo_Pedido()
    {
        // Applies to products of subgroup 8 only. The order item's balance is the ordered less the
        // received quantity: with 100 ordered and 70 received, 30 remain and a line of 40 is
        // refused, while one of 30 passes. Missing quantities count as 0.
        return !finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item I, CO_Pedido_Item P, CE_Produto D, CE_Tipo_Produto T"
                                         "  Where I.ID_Recebimento = %1 and P.ID_Pedido_Compra = I.ID_Pedido_Compra and P.ID_Pedido_Compra_Item = I.ID_Pedido_Compra_Item"
                                         "    and D.ID_Produto = I.ID_Produto and T.ID_Tipo_Produto = D.ID_Tipo_Produto and T.ID_SubGrupo_Produto = 8"
                                         "    and IsNull(P.Quantidade_Pedido, 0) - IsNull(P.Qtde_Recebida_Pedido, 0) < IsNull(I.Quantidade_Recebida, 0)")
                              .arg(Id()))
               || Recusar(QStringLiteral("Existem ítens com Pedido de Compra/Item com Saldo Insuficiente. Verifique"));
    }
    bool Observacao_Lotes_Destino()
    {
        // Cleared before the early return below, so the window does not keep the list of an
        // earlier attempt when this receipt needs no check.
        J.Lotes_Destino_Estoque_sem_Observacao.clear();
        if (Linha_de_CFOP({"903"}))
            return true;
        // Finds the lots that the order's production step sends to destination type 3, belonging
        // to the company itself and still without a note. Lots of other owners are not asked
        // about.
        const auto lotes = Linhas_Select_SCO(
            QStringLiteral("Select D.Serie_Lote_Filho, D.ID_Lote_Filho"
                           "  From CO_Recebimento_Item I, CO_Pedido_Item P, PR_Ordem_Producao_Proc_Item_Destino D, CE_Lote L"
                           "  Where I.ID_Recebimento = %1 and P.ID_Pedido_Compra = I.ID_Pedido_Compra and P.ID_Pedido_Compra_Item = I.ID_Pedido_Compra_Item"
                           "    and D.ID_Ordem_Producao = P.ID_Ordem_Producao and D.ID_Ordem_Producao_Processo = P.ID_OrdProd_Processo"
                           "    and D.ID_Ordem_Producao_Proc_Item = P.ID_OrdProd_Proc_Item and D.ID_Tipo_Destino = 3"
                           "    and L.ID_Empresa = %2 and L.Serie_Lote = D.Serie_Lote_Filho and L.ID_Lote = D.ID_Lote_Filho"
                           "    and L.Proprietario_Lote = %3 and IsNull(L.Observacao_Lote, '') = ''"
                           "  Order By I.ID_Recebimento_Item")
                .arg(Id(), vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Retornar_Terceiro_Empresa_Atual())));
        // Lists one lot per row as its series followed by the number filled with zeros to six
        // digits: series "A" and lot 123 give "A000123".
        for (const QStringList &l : lotes)
            J.Lotes_Destino_Estoque_sem_Observacao += l.value(0).trimmed() + Completar_Zeros_Esquerda(l.value(1).trimmed(), 6) + QStringLiteral("\r\n");
        return J.Lotes_Destino_Estoque_sem_Observacao.trimmed().isEmpty()
               || Recusar(QStringLiteral("Os seguintes Lotes com Destino Estoque não possuem a Observação informada: \n\r")
                          + J.Lotes_Destino_Estoque_sem_Observacao);
    }
    bool Origem_Fornecedor()
    {
        // This condition is inserted into both selects below and needs the alias O. An
        // authorisation without an expiry date is valid, and one that expires today still is.
        const QString vigente = QStringLiteral(" and (O.Data_Expiracao Is Null or O.Data_Expiracao >= %1)").arg(vx::sqlDate(Agora_em_Segundos().date()));
        // Origin 1, or none, needs no authorisation for the supplier. For any other origin a valid
        // entry for that supplier and origin must exist, first for the orders and then, if those
        // are in order, for the contracts.
        return (!finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item I, CO_Pedido P  Where I.ID_Recebimento = %1"
                                          "    and P.ID_Pedido_Compra = I.ID_Pedido_Compra and IsNull(P.ID_Origem_Compra, 1) <> 1"
                                          "    and Not Exists (Select 1 From PG_Origem_Compra_Terceiro O Where O.ID_Terceiro = P.ID_Terceiro"
                                          "      and O.ID_Origem_Compra = P.ID_Origem_Compra%2)")
                               .arg(Id(), vigente))
                && !finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item I, CO_Contrato_Item_Recebimento CR, CO_Contrato C"
                                             "  Where I.ID_Recebimento = %1 and CR.ID_Contrato_Item_Recebimento = I.ID_Contrato_Item_Receb"
                                             "    and C.ID_Contrato = CR.ID_Contrato and IsNull(C.ID_Origem_Compra, 1) <> 1"
                                             "    and Not Exists (Select 1 From PG_Origem_Compra_Terceiro O Where O.ID_Terceiro = C.ID_Terceiro"
                                             "      and O.ID_Origem_Compra = C.ID_Origem_Compra%2)")
                                  .arg(Id(), vigente)))
               || Recusar(QStringLiteral("Existem ítens com Origem da Compra não disponíveis para este Fornecedor. Contatar Depto. Fiscal!"));
    }
    bool Impostos_Linhas()
    {
        // A line is refused only when the legal code for IPI and all three tax situation codes are
        // missing. One of the four is enough to let it pass.
        return !finExiste(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1    and Codigo_Enquadramento_Legal_IPI Is Null"
                                         "    and IsNull(Codigo_ICMS_CST, '') = '' and IsNull(Codigo_IPI_CST, '') = '' and IsNull(Codigo_PIS_COFINS_CST, '') = ''")
                              .arg(Id()))
               || Recusar(QStringLiteral("Não foi possível detectar todas informações relativas à impostos, isso impede a finalização do recebimento"));
    }
    // Looked up for the receipt's own company, which can differ from the one the user is working
    // in. Linhas_949 and Reentrada both use it, so they speak of the same entry type.
    int Entrada_949() const { return Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("949"), QStringLiteral("E"), J.Campo("ID_Empresa")); }
    // The receipt's lines of CFOP 949 that come from an outgoing invoice item.
    QString Linhas_949() const
    {
        // Like Destinos_PV, returns only the From and Where parts; Reentrada adds its conditions
        // through the alias F. The joins drop lines that do not point to an outgoing invoice item.
        return QStringLiteral("  From CO_Recebimento_Item I, FA_Nota_Fiscal_Item F  Where I.ID_Recebimento = %1 and I.ID_Entrada_Saida = %2"
                              "    and F.ID_Serie = I.ID_Serie_NF_Saida and F.ID_Nota_Fiscal = I.ID_Nota_Fiscal_Saida"
                              "    and F.ID_Nota_Fiscal_Item = I.ID_Nota_Fiscal_Item_Saida")
            .arg(Id(), vx::sqlNumber(Entrada_949()));
    }
    bool Reentrada()
    {
        // The check concerns receipts whose current line has lot control and is of CFOP 949. An id
        // of 0 means the company has no such entry type, and then no line can be of it.
        const int entrada = Entrada_949();
        if (Linha("Controle_Lote_ID_Lote") <= 0 || entrada <= 0 || Linha("ID_Entrada_Saida") != entrada)
            return true;
        // Two things prove a re-entry: the request behind the outgoing invoice names a re-entry
        // invoice, or the outgoing item itself was of CFOP 124 or 125. One line that meets either
        // is enough, and the second query runs only if the first found nothing.
        const bool reentrada =
            finExiste(QStringLiteral("Select Count(*)") + Linhas_949()
                      + QStringLiteral("    and Exists (Select 1 From FA_Solicitacao_NF S Where S.ID_Solicitacao_NF = F.ID_Solicitacao_NF"
                                       " and S.NF_Reentrada_ID_Nota_Fiscal Is Not Null)"))
            || finExiste(QStringLiteral("Select Count(*)") + Linhas_949()
                         + QStringLiteral("    and Exists (Select 1 From PG_Entrada_Saida E Where E.ID_Entrada_Saida = F.ID_Entrada_Saida"
                                          " and E.ID_Empresa = IsNull(F.ID_Empresa, %1) and E.Tipo_Entrada_Saida = 'S'"
                                          " and E.Identificador_CFOP in ('124', '125'))")
                               .arg(vx::sqlNumber(Campo("ID_Empresa"))));
        return reentrada || Recusar(QStringLiteral("Este CFOP com Lote só pode ser utilizado em Operações de Reentrada"));
    }

    // ---- 38: the divergences from the purchase orders ----
    bool Divergencias()
    {
        // Emptied first, so that a new attempt does not add its text to that of the one before and
        // a refused command leaves no old divergences in the window.
        J.Divergencias.clear();
        const Resposta_Comando resposta =
            Executar_Comando(Enviar_Comando_SCO, QStringLiteral("<verificar_divergencias_pedido_recebimento>") + Elemento_Comando("id_recebimento", J.Campo("ID_Recebimento"))
                                                     + QStringLiteral("</verificar_divergencias_pedido_recebimento>"));
        // A command the server did not accept ends the chain with the server's own text. Going on
        // would present the receipt as free of divergences when they had not been examined.
        if (!resposta.Aceito())
            return Recusar(resposta.Recusa);
        // Pairs the element of the server's answer with the heading the user sees. The order here
        // is the order of the sections in the message, and an element that is not listed is not
        // shown.
        static const char *const blocos[][2] = {
            {"itens_cond_pagto_divergentes", "Divergências anotadas na Condição de Pagamento do Recebimento: "},
            {"itens_desp_financ_divergentes", "Divergências anotadas na Despesa Financeira do Recebimento: "},
            {"itens_precos_divergentes", "Divergências anotadas nos preços do Recebimento: "},
            {"itens_produtos_divergentes", "Divergências anotadas nos produtos do Recebimento: "}};
        const QDomElement raiz = resposta.Xml.documentElement();
        for (const auto &[elemento, titulo] : blocos) {
            // Elements that are absent from the answer are skipped, so the text stays empty when
            // none of the four came back, and the plain question below is asked instead.
            const QDomElement e = raiz.firstChildElement(QString::fromLatin1(elemento));
            if (!e.isNull())
                J.Divergencias += QString::fromUtf8(titulo) + QStringLiteral("\r") + e.text() + QStringLiteral("\r\r");
        }
        // Divergences do not forbid the finalisation: the user sees them and decides. Either way a
        // question is asked here, so this is also the general confirmation before the steps that
        // lead to the command.
        if (!J.Divergencias.isEmpty())
            return vx::confirm(QStringLiteral("As seguintes divergências no Recebimento foram anotadas: \r\r") + J.Divergencias + QStringLiteral("\r\r")
                               + QStringLiteral("Confirma a finalização?"));
        return vx::confirm(QStringLiteral("Confirma finalização do recebimento?"));
    }

    // ---- 39 to 43 ----
    bool Possui_Itens_Cadastrados()
    {
        // Hidden before the pending events run, so the user sees it vanish and cannot start a
        // second finalisation. Qt keeps the excluded input events for later instead of dropping
        // them, so a second click that was already queued finds the button gone.
        J.btnFinalizar->setVisible(false);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        J.Atualizar_CFOPs();
        // The reload shows the button of a receipt in status 1: it stays hidden until the next one.
        J.btnFinalizar->setVisible(false);
        // Either sort of item will do, and a complementary receipt needs none. The test comes
        // after the reload above, so it sees the items as they are now and not as they were when
        // the window was opened.
        return J.Possui_Itens(false) || J.Possui_Itens(true) || Complementar()
               || Recusar(QStringLiteral("Impossível finalizar o Recebimento! Não existem itens cadastrados para o mesmo!"));
    }
    // The due dates of the payment condition; false when the user gave them up.
    bool Vencimentos(QDomDocument &Documento)
    {
        // Without a payment condition there is nothing to ask, and the document stays empty.
        // Comando tests the same field and then leaves the titles out, so the two conditions must
        // be kept alike.
        if (Campo("ID_Condicao_Pagamento") <= 0)
            return true;
        // The field's value, not the edit's text: its thousands separators would not read back.
        const vx::Decimal valor = Servicos() ? Valor("Valor_Liquido_Servicos_Receb") : Valor("Valor_Total_NF_Receb");
        bool ok = false;
        QString texto;
        // The window is opened by its registered name and exchanges data through Qt properties, so
        // the property names here must match its own to the letter. The first function fills them
        // in and the second reads the result, into locals captured by reference.
        vx::WindowRegistry::instance().open(
            QStringLiteral("TfrmCadastro_de_Vencimentos"), &J,
            [&](QWidget &w) {
                w.setProperty("Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao", false);
                w.setProperty("Data_Emissao", R().fieldByName(QStringLiteral("Data_Emissao_NF_Receb"))->asDateTime());
                // Rounded to two decimals and handed over as text with exactly two, so 1234.5
                // arrives as "1234.50" and no binary fraction slips into the instalments.
                w.setProperty("Valor", valor.round(2).toString(2));
                w.setProperty("ID_Condicao_Pagamento", Campo("ID_Condicao_Pagamento"));
                w.setProperty("Permite_Alteracao_de_Valor", true);
            },
            [&](QWidget &w) {
                ok = w.property("Vencimentos_OK").toBool();
                texto = w.property("XML_Venctos").toString();
            });
        // Giving up is the user's choice and needs no message. The button hidden by
        // Possui_Itens_Cadastrados is shown again, because no reload follows on this path.
        if (!ok) {
            J.btnFinalizar->setVisible(true);
            return false;
        }
        // The window said OK but delivered no dates, or a text that does not load as XML. Stopping
        // here keeps a command without instalments from reaching the server for a receipt that has
        // a payment condition.
        if (texto.trimmed().isEmpty() || !Carregar_XML(Documento, texto))
            return Recusar(QStringLiteral("A Finalização não poderá ser completada \rsem a digitação das Condições de Pagamento!!!"));
        return true;
    }
    // Builds the one command that carries both the finalisation and the payable titles, so the
    // server gets them together. Vencimentos must have been filled by the method of that name when
    // the receipt has a payment condition.
    QDomDocument Comando(const QDomDocument &Vencimentos)
    {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("finalizar_co_recebimento"));
        const QString id = QString::number(J.Campo("ID_Recebimento"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_recebimento"), id);
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa_atual"), QString::number(frmMain->Empresa_Atual));
        // The receipt's company is sent beside the current one, since the two can differ.
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa_recebimento"), QString::number(J.Campo("ID_Empresa")));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
        // The command ends here for a receipt without a payment condition, with no element for
        // titles at all.
        if (Campo("ID_Condicao_Pagamento") <= 0)
            return comando;
        QDomDocument titulos;
        Criar_Raiz_XML(titulos, QStringLiteral("gerar_titulos_contas_a_pagar"));
        Adicionar_Elemento_XML(titulos, QStringLiteral("id_recebimento"), id);
        // Finds the instalments at any depth of the document and in its order, so three due dates
        // give three entries in the same sequence.
        const QDomNodeList parcelas = Vencimentos.elementsByTagName(QStringLiteral("vencimento_valor"));
        for (int i = 0; i < parcelas.size(); ++i) {
            // Date and value are taken by position, the first child element and the one after it,
            // whatever they are called. The due-date window has to keep writing the date first, or
            // the two would be swapped in the command.
            const QDomElement data = parcelas.item(i).firstChildElement();
            QDomDocument parcela;
            Criar_Raiz_XML(parcela, QStringLiteral("vencimento_valor"));
            Adicionar_Elemento_XML(parcela, QStringLiteral("data_vencimento"), data.text());
            Adicionar_Elemento_XML(parcela, QStringLiteral("valor"), data.nextSiblingElement().text());
            Anexar_Documento_XML(titulos, parcela);
        }
        Anexar_Documento_XML(comando, titulos);
        return comando;
    }

    // ---- The notices after success ----
    // The e-mail dialog, never shown, checks and hands back the notice; its receivers and
    // those it adds get it as plain text.
    void Enviar_Aviso(const QString &Assunto, const QString &Para, const QString &Corpo, QStringList Receptores)
    {
        // The dialog lives only for this call. Its fields are filled in as a user would do it, so
        // its own checks and texts apply to the notice as well.
        TfrmPG_Envio_EMail mail(&J);
        mail.editAssunto_EMail->setText(Assunto);
        mail.editAssunto_EMail->setReadOnly(true);
        mail.richEMail_Para->setPlainText(Para);
        mail.richEMail_Para->setReadOnly(true);
        mail.btnMail_Para->setEnabled(false);
        mail.richObservacao_Finalizado->setPlainText(Corpo);
        // Runs the dialog's send handler directly. What it accepted is read from its members
        // afterwards; the actual sending happens below.
        mail.btnEnviarClick();
        // An empty text means the dialog did not accept the message. The result is kept in the
        // window, and nothing is sent in that case.
        J.Processo_Envio_Email_Finalizado = !mail.Email_Texto.isEmpty();
        if (!J.Processo_Envio_Email_Finalizado)
            return;
        // Receptores is passed by value because it grows here: with the hidden copy ticked the
        // current user is added, then the people the dialog gathered.
        if (mail.chek_ComCopiaOculta->isChecked())
            Receptores << QString::number(frmMain->Entidade_Atual);
        Receptores << mail.Vetor_E_Mail_Para << mail.Vetor_Email_ComCopia;
        Enviar_EMail_Entidades(mail.E_Mail_Assunto, mail.Email_Texto, false, false, Receptores);
    }
    void Aviso_Informativo()
    {
        const int id = J.Campo("ID_Recebimento");
        // The notice is meant for receipts with lots from purchase orders; others leave quietly,
        // as does one whose HTML comes out empty. The finalisation is already done at this point,
        // so there is nothing to refuse.
        if (!Verificar_Recebimento_com_Lotes_de_Pedido(id))
            return;
        const QString html = Montar_HTML_do_Recebimento(id);
        if (html.trimmed().isEmpty())
            return;
        // The company's parameter holds login names, while the sending routine works with entity
        // ids, hence the conversion in the next call.
        const QString logins = Select_Generico_Valor_SCO(QStringLiteral("Select EMail_Informativo_Entr_Normal  From CO_Parametro  Where ID_Empresa = ")
                                                         + vx::sqlNumber(frmMain->Empresa_Atual));
        Enviar_EMail_Entidades(QStringLiteral("Recebimento nº ") + QString::number(id), html, false, true, Converter_Logins_em_IDs_Entidade(logins));
    }
    // The receipt's titles (as the finalisation writes them), in the finance module's select.
    QString Titulos(const QString &Colunas) const
    {
        const QDate emissao = J.cdsCO_Recebimento.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"))->asDateTime().date();
        // Titles have no link to the receipt's id as such: it is their number, filled with zeros
        // to eight digits, so receipt 1234 is looked up as "00001234". Company, supplier and issue
        // date narrow it further. Aviso_Vencidos appends more conditions and btnVencimentosClick
        // an order, so the text must end inside the Where part.
        return QStringLiteral("Select %1  From FI_Titulo  Where ID_Empresa = %2    and ID_Especie_Titulo = 5    and ID_Terceiro = %3"
                              "    and ID_Terceiro_Cobranca Is Null    and FI_Numero_Titulo = %4    and Data_Emissao = %5")
            .arg(Colunas, vx::sqlNumber(J.Campo("ID_Empresa")), vx::sqlNumber(J.Campo("ID_Terceiro")),
                 vx::sqlText(Completar_Zeros_Esquerda(QString::number(J.Campo("ID_Recebimento")), 8)), vx::sqlDate(emissao));
    }
    void Aviso_Vencidos()
    {
        // Asks for the latest due date before today among the titles in status 1. The comparison
        // is strict, so a title due today is not overdue. With none overdue Max gives null, the
        // text is empty and no notice goes out.
        const QString vencido = Select_Generico_Valor_SFI(Titulos(QStringLiteral("Max(Data_Vencimento)"))
                                                          + QStringLiteral("    and ID_Status_Titulo = 1    and Data_Vencimento < ")
                                                          + vx::sqlDate(Agora_em_Segundos().date()))
                                    .trimmed();
        if (vencido.isEmpty())
            return;
        // An aggregate comes back as stored ("yyyy-mm-dd…"), a column as the workstation writes it.
        QDate dia = QDate::fromString(vencido.left(10), QStringLiteral("yyyy-MM-dd"));
        // The second format is tried only if the first did not yield a valid date. Ten characters
        // are enough for either and cut off a time that may follow.
        if (!dia.isValid())
            dia = QDate::fromString(vencido.left(10), QStringLiteral("dd/MM/yyyy"));
        J.Data_Vencimento = QDateTime(dia, QTime(0, 0));
        // Six digits here are for the reader of the e-mail; the lookup of the titles uses eight.
        const QString numero = Completar_Zeros_Esquerda(QString::number(J.Campo("ID_Recebimento")), 6);
        const QString fantasia = Retornar_Nome_Fantasia_Terceiro(J.Campo("ID_Terceiro")).trimmed();
        const auto data = [&](const char *Coluna) {
            return vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), R().fieldByName(QString::fromLatin1(Coluna))->asDateTime());
        };
        const QString corpo = QStringLiteral("Empresa : ") + frmMain->Nome_Empresa_Atual + QStringLiteral("\r\r") + QStringLiteral("AR :") + numero
                              + QStringLiteral("\r\n") + fantasia + QStringLiteral("\r\n") + QStringLiteral("Emissão : ") + data("Data_Emissao_NF_Receb")
                              + QStringLiteral("\r\n") + QStringLiteral("Data Chegada : ") + data("Data_Chegada_NF_Receb") + QStringLiteral("\r\n")
                              + QStringLiteral("Data Entrada : ") + data("Data_Entrada_NF_Receb") + QStringLiteral("\r\n") + QStringLiteral("Vencimento : ")
                              + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), J.Data_Vencimento) + QStringLiteral("\r\n") + QStringLiteral("Valor : ")
                              + vx::formatFloat(QStringLiteral("###,###,###,##0.00"), Valor("Valor_Total_NF_Receb"));
        // The receivers are the active users to whom the behaviour is granted in the current
        // company.
        Reabrir_Tabela(J.cdsCA_Entidade,
                       QStringLiteral("Select E.ID_Entidade, E.Login_Entidade  From CA_Entidade E, CA_Entidade_Comportamento C"
                                      "  Where C.ID_Entidade = E.ID_Entidade    and C.ID_Empresa = %1    and C.ID_Comportamento = %2"
                                      "    and C.Acesso_Permitido = 'S'    and E.Entidade_Ativa = 'S'  Order By E.ID_Entidade")
                           .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(kFin_Comportamento_Vencidos)));
        // Two lists filled in step: the logins form the visible "To" text, the ids are what the
        // message is really sent by.
        QStringList logins, ids;
        for (J.cdsCA_Entidade.first(); !J.cdsCA_Entidade.eof(); J.cdsCA_Entidade.next()) {
            logins << J.cdsCA_Entidade.fieldByName(QStringLiteral("Login_Entidade"))->asString().trimmed();
            ids << J.cdsCA_Entidade.fieldByName(QStringLiteral("ID_Entidade"))->asString().trimmed();
        }
        J.cdsCA_Entidade.close();
        Enviar_Aviso(QStringLiteral("AR ") + numero + QStringLiteral(" ") + QStringLiteral("com Vencimento Inferior a Data Atual ") + QStringLiteral(" - ")
                         + fantasia,
                     logins.join(QStringLiteral("; ")), corpo, ids);
    }
    void Aviso_Desconto()
    {
        // The current line decides whether the notice applies at all: its product must belong to
        // subgroup 8. The discounts themselves are then looked for in all lines of the receipt.
        const int produto = Linha("ID_Produto");
        if (produto <= 0 || !Verificar_Produto_do_SubGrupo(8, produto))
            return;
        // The columns are used by position below, 0 for the item up to 6 for the description, so
        // their order may not change. The left joins keep a discounted line even when it has no
        // order or product.
        const auto linhas = Linhas_Select_SCO(
            QStringLiteral("Select I.ID_Recebimento_Item, I.Valor_Mercadoria_Receb_Item, I.Desconto_VlrTotal_Receb_Item, P.ID_Pedido_Compra,"
                           " P.ID_Resp_Incl_Pedido_Compra, P.ID_Responsavel_Aquisicao, D.Descricao_Produto"
                           "  From CO_Recebimento_Item I"
                           "  Left Join CO_Pedido P on P.ID_Pedido_Compra = I.ID_Pedido_Compra"
                           "  Left Join CE_Produto D on D.ID_Produto = I.ID_Produto"
                           "  Where I.ID_Recebimento = %1    and I.Desconto_VlrTotal_Receb_Item > 0  Order By I.ID_Recebimento_Item")
                .arg(Id()));
        if (linhas.empty())
            return;
        // The order number and the people to be told come from the first discounted line and stand
        // for the whole notice.
        const QStringList &p = linhas.front();
        const vx::Field *serie = R().fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"));
        // The series is put before the number only when there is one: series "1" and invoice 4567
        // give "Nota Fiscal: 1-Nº: 004567", and without a series the "1-" is missing.
        QString corpo = QStringLiteral("Fornecedor: ") + Retornar_Razao_Social_Terceiro(J.Campo("ID_Terceiro")).trimmed() + QStringLiteral("\n\r")
                        + QStringLiteral("Pedido de Compra: ") + Completar_Zeros_Esquerda(p.value(3).trimmed(), 6) + QStringLiteral("\n\r")
                        + QStringLiteral("Nota Fiscal: ") + (serie->isNull() ? QString() : serie->asString().trimmed() + QStringLiteral("-"))
                        + QStringLiteral("Nº: ") + Completar_Zeros_Esquerda(QString::number(J.Campo("Nota_Fiscal_Receb")), 6) + QStringLiteral("\n\r")
                        + QStringLiteral("Emissão: ") + vx::dateTimeToStr(R().fieldByName(QStringLiteral("Data_Emissao_NF_Receb"))->asDateTime())
                        + QStringLiteral("\n\r") + QStringLiteral("AR recebido com Desconto concedido nos seguinte(s) item(ns):");
        for (const QStringList &l : linhas)
            corpo += QStringLiteral("\n\r") + QStringLiteral("Item: ") + Completar_Zeros_Esquerda(l.value(0).trimmed(), 2) + QStringLiteral(" - ")
                     + l.value(6).trimmed() + QStringLiteral(" - ") + QStringLiteral("Valor Mercadoria: ")
                     + vx::formatFloat(QStringLiteral("#####0.00"), vx::strToDecimalDef(l.value(1).trimmed())) + QStringLiteral(" Valor Desconto: ")
                     + vx::formatFloat(QStringLiteral("#####0.00"), vx::strToDecimalDef(l.value(2).trimmed()));
        QStringList logins, ids;
        // The user who entered the order and the one responsible for the purchase are told. Either
        // may be missing, as on a line without an order, and is then skipped.
        for (const QString &r : {p.value(4), p.value(5)})
            if (finInteiro(r) > 0) {
                ids << QString::number(finInteiro(r));
                logins << Retornar_Login_Entidade(finInteiro(r));
            }
        Enviar_Aviso(QStringLiteral("AR Nº ") + QString::number(J.Campo("ID_Recebimento")) + QStringLiteral(" com desconto concedido"),
                     logins.join(QStringLiteral("; ")), corpo, ids);
    }
};

namespace {

using TEtapa_Finalizacao = bool (TFinalizacao_Recebimento::*)();

// The checks in their order; the first that fails ends the finalisation.
const TEtapa_Finalizacao kFin_Etapas[] = {
    &TFinalizacao_Recebimento::Em_Edicao,
    &TFinalizacao_Recebimento::Permissao,
    &TFinalizacao_Recebimento::Responsavel_Frete,
    &TFinalizacao_Recebimento::Origens_Compra,
    &TFinalizacao_Recebimento::Peso_Total,
    &TFinalizacao_Recebimento::Ativo_Fixo,
    &TFinalizacao_Recebimento::Insumos,
    &TFinalizacao_Recebimento::Produtos_CFOP,
    &TFinalizacao_Recebimento::Condicao_Pagamento,
    &TFinalizacao_Recebimento::Responsavel_Recebimento,
    &TFinalizacao_Recebimento::XML_NFe,
    &TFinalizacao_Recebimento::Condicao_Contratos,
    &TFinalizacao_Recebimento::Totais,
    &TFinalizacao_Recebimento::Valores_XML,
    &TFinalizacao_Recebimento::Doacao_Amostra,
    &TFinalizacao_Recebimento::Pecas_PV,
    &TFinalizacao_Recebimento::Especie_CFOP,
    &TFinalizacao_Recebimento::Transportadora,
    &TFinalizacao_Recebimento::Frete_Improdutivos,
    &TFinalizacao_Recebimento::Despesa_Improdutivos,
    &TFinalizacao_Recebimento::Frete_Conhecimento,
    &TFinalizacao_Recebimento::Destinos_Cancelados,
    &TFinalizacao_Recebimento::Valor_Total,
    &TFinalizacao_Recebimento::Naturezas,
    &TFinalizacao_Recebimento::Mesma_Natureza,
    &TFinalizacao_Recebimento::Outra_Natureza,
    &TFinalizacao_Recebimento::Itens_sem_Valor,
    &TFinalizacao_Recebimento::Retorno_sem_Valor,
    &TFinalizacao_Recebimento::Placa,
    &TFinalizacao_Recebimento::Calculo_Frete,
    &TFinalizacao_Recebimento::Saldo_Lote_Terceiro,
    &TFinalizacao_Recebimento::Contas_Retencao,
    &TFinalizacao_Recebimento::Saldo_Pedido,
    &TFinalizacao_Recebimento::Observacao_Lotes_Destino,
    &TFinalizacao_Recebimento::Origem_Fornecedor,
    &TFinalizacao_Recebimento::Impostos_Linhas,
    &TFinalizacao_Recebimento::Reentrada,
    &TFinalizacao_Recebimento::Divergencias,
    &TFinalizacao_Recebimento::Possui_Itens_Cadastrados,
};

} // namespace

// Runs the checks of kFin_Etapas, asks for the due dates, sends the single finalising command and,
// once it is accepted, the three notices. Whatever stops it before the command leaves the receipt
// unfinalised, and each step shows its own message where one is due, so nothing is reported here.
void TfrmCO_Recebimento::btnFinalizarClick()
{
    if (cdsCO_Recebimento.isEmpty())
        return;
    // Made anew for each click and bound to this window, so no result of an earlier attempt is
    // carried along in it.
    TFinalizacao_Recebimento f{*this};
    for (const TEtapa_Finalizacao etapa : kFin_Etapas)
        if (!(f.*etapa)())
            return;
    QDomDocument vencimentos;
    // The due dates come after all checks, so the user is not made to type them for a receipt that
    // would then be refused.
    if (!f.Vencimentos(vencimentos))
        return;
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCO, f.Comando(vencimentos));
    // An accepted command answers with nothing, so any text means a refusal. The server's
    // "mensagem" element is shown if it has content, otherwise the general refusal text.
    if (!resposta.Texto.trimmed().isEmpty()) {
        const QString mensagem = resposta.Xml.documentElement().firstChildElement(QStringLiteral("mensagem")).text();
        vx::information(mensagem.isEmpty() ? resposta.Recusa : mensagem);
        // Reloads after a refusal too: the button was hidden on the way here, and the window
        // should show the receipt as the server now has it.
        Abrir_Sentenca(Sentenca_SQL_Padrao);
        return;
    }
    // The notices run before the reload below because they read the receipt and its current line
    // from the window's datasets, which the reload opens anew.
    f.Aviso_Informativo();
    f.Aviso_Vencidos();
    f.Aviso_Desconto();
    Abrir_Sentenca(Sentenca_SQL_Padrao);
}

void TfrmCO_Recebimento::btnVencimentosClick()
{
    if (cdsCO_Recebimento.isEmpty())
        return;
    // Only its Titulos is used here, so that this list and the overdue notice search for the
    // titles by the same rule.
    TFinalizacao_Recebimento f{*this};
    // The number and its instalment are joined into one text, such as "00001234/1", and the latest
    // due date comes first.
    Reabrir_Tabela(cdsAuxiliar, f.Titulos(QStringLiteral("FI_Numero_Titulo + '/' + FI_Parcela_Titulo as Numero_Titulo, Data_Vencimento, Titulo_Valor"))
                                    + QStringLiteral("  Order By Data_Vencimento Desc"));
    if (cdsAuxiliar.isEmpty()) {
        cdsAuxiliar.close();
        vx::information(QStringLiteral("Não foram encontrados títulos para esta Nota Fiscal"));
        return;
    }
    TfrmFI_Retornar_Todos_Vencimentos_NF w(this);
    // The rows are copied into the window's memory dataset, so the auxiliary query can be closed
    // before the window is shown.
    vx::ClientDataSet &memoria = w.RxMD_Vencimentos_do_Titulo;
    memoria.createDataSet();
    // Values are appended by position: title number, due date, value. The fields of the memory
    // dataset must be declared in that same order.
    for (cdsAuxiliar.first(); !cdsAuxiliar.eof(); cdsAuxiliar.next())
        memoria.appendRecord({cdsAuxiliar.fieldByName(QStringLiteral("Numero_Titulo"))->value(), cdsAuxiliar.fieldByName(QStringLiteral("Data_Vencimento"))->value(),
                              cdsAuxiliar.fieldByName(QStringLiteral("Titulo_Valor"))->value()});
    cdsAuxiliar.close();
    // Appending leaves the cursor on the last row; this brings it back to the top, the title with
    // the latest due date.
    memoria.first();
    vx::showModal(w);
    memoria.close();
}
