// The receipt's checks against the supplier's NF-e data: the selects of the invoice in each
// orientation, its series, key, total and taxes.

#include "client/purchasing/NFe_Recebimento.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"

namespace {

// Who issued the invoice to whom, and its kind (ide_tpNF).
struct Orientacao_NFe {
    QString Emitente, Destinatario, Tipo;
};

QString nfeCnpjProprio()
{
    return Retornar_CNPJ_CPF_Terceiro(Retornar_Terceiro_por_CNPJ_Empresa(frmMain->Empresa_Atual)).trimmed();
}

// The supplier's CNPJ; a foreign supplier's invoices carry none, unless Como_Cadastrado.
QString nfeCnpjFornecedor(const TRecebimento_NFe &R, bool Como_Cadastrado)
{
    if (!Como_Cadastrado
        && Select_Generico_Valor_SCO(QStringLiteral("Select IsNull(ID_Pais, 0)  From PG_Terceiro  Where ID_Terceiro = %1").arg(vx::sqlNumber(R.ID_Terceiro)))
                   .trimmed()
               != QLatin1String("55"))
        return QString();
    return Retornar_CNPJ_CPF_Terceiro(R.ID_Terceiro).trimmed();
}

// The supplier's invoice to the company, then the company's own entry invoice for it.
std::pair<Orientacao_NFe, Orientacao_NFe> nfeOrientacoes(const TRecebimento_NFe &R, bool Como_Cadastrado = false)
{
    const QString proprio = nfeCnpjProprio(), fornecedor = nfeCnpjFornecedor(R, Como_Cadastrado);
    return {{fornecedor, proprio, QStringLiteral("1")}, {proprio, fornecedor, QStringLiteral("0")}};
}

// One select over the invoice data that matches an orientation (the series only when asked and
// the receipt has one), its items joined: Lista is the select list, Mais a condition after the
// match (with an order, where the first row is read).
QString nfeConsulta(const TRecebimento_NFe &R, const Orientacao_NFe &O, bool Com_Serie, const QString &Lista,
                    const QString &Mais = QStringLiteral("1 = 1"))
{
    const QString serie = Com_Serie ? R.Serie_Nota_Fiscal_Receb.trimmed() : QString();
    return QStringLiteral("Select %1  From CO_Recebimento_NF_Eletronica N"
                          "  Left Join CO_Recebimento_NF_Eletronica_Item I On I.ID_Recebimento_NFe = N.ID_Recebimento_NFe"
                          "  Where LTrim(RTrim(IsNull(N.emit_CNPJ, ''))) = %2    and LTrim(RTrim(IsNull(N.dest_CNPJ, ''))) = %3"
                          "    and LTrim(RTrim(IsNull(N.ide_nNF, ''))) = %4    and Left(LTrim(RTrim(IsNull(N.ide_dEmi, ''))), 10) = %5"
                          "    and LTrim(RTrim(IsNull(N.ide_tpNF, ''))) = %6    and (%7 Is Null or LTrim(RTrim(IsNull(N.ide_serie, ''))) = %7)"
                          "    and %8")
        .arg(Lista, vx::sqlText(O.Emitente), vx::sqlText(O.Destinatario), vx::sqlText(QString::number(R.Nota_Fiscal_Receb)),
             vx::sqlText(R.Data_Emissao_NF_Receb.toString(QStringLiteral("yyyy-MM-dd"))), vx::sqlText(O.Tipo), serie.isEmpty() ? QStringLiteral("NULL") : vx::sqlText(serie), Mais);
}

int nfeContar(const TRecebimento_NFe &R, const Orientacao_NFe &O, bool Com_Serie, const QString &Mais = QStringLiteral("1 = 1"))
{
    return Select_Generico_Valor_SCO(nfeConsulta(R, O, Com_Serie, QStringLiteral("Count(Distinct N.ID_Recebimento_NFe)"), Mais)).trimmed().toInt();
}

// A decimal text of the XML, with its point.
vx::Decimal nfeDecimalXml(const QString &Texto)
{
    return vx::Decimal::tryParse(Texto.trimmed()).value_or(vx::Decimal());
}

vx::Decimal nfeDecimalResposta(const QString &Texto)
{
    return vx::replyDecimal(Texto).value_or(vx::Decimal());
}

// The XML's columns of the first invoice of the supplier orientation, or of the own one when
// they are all 0 or less there.
std::vector<vx::Decimal> nfeTotaisXml(const TRecebimento_NFe &R, const QStringList &Colunas)
{
    const auto [fornecedor, proprio] = nfeOrientacoes(R);
    QStringList lidas;
    for (const QString &c : Colunas)
        lidas << QStringLiteral("IsNull(N.%1, '0')").arg(c);
    const auto ler = [&](const Orientacao_NFe &O) {
        const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCO(
            nfeConsulta(R, O, true, QStringLiteral("Top 1 ") + lidas.join(QStringLiteral(", ")), QStringLiteral("1 = 1  Order By N.ID_Recebimento_NFe")));
        std::vector<vx::Decimal> v;
        bool algum = false;
        for (qsizetype i = 0; i < Colunas.size(); ++i) {
            v.push_back(i < linha.size() ? nfeDecimalXml(linha[i]) : vx::Decimal());
            algum = algum || v.back().sign() > 0;
        }
        return std::make_pair(v, algum);
    };
    const auto primeira = ler(fornecedor);
    return primeira.second ? primeira.first : ler(proprio).first;
}

// Sum of a column over the other receipts of the same invoice that still count (status 1 or 2).
vx::Decimal nfeOutrosRecebimentos(const TRecebimento_NFe &R, const QString &Coluna)
{
    return nfeDecimalResposta(Select_Generico_Valor_SCO(
        QStringLiteral("Select Sum(IsNull(%1, 0))  From CO_Recebimento  Where ID_Recebimento <> %2    and ID_Empresa = %3"
                       "    and ID_Terceiro = %4    and Nota_Fiscal_Receb = %5    and Data_Emissao_NF_Receb = %6"
                       "    and ID_Status_Recebimento in (1, 2)")
            .arg(Coluna, vx::sqlNumber(R.ID_Recebimento), vx::sqlNumber(R.ID_Empresa), vx::sqlNumber(R.ID_Terceiro),
                 vx::sqlNumber(R.Nota_Fiscal_Receb), vx::sqlDate(R.Data_Emissao_NF_Receb))));
}

bool nfeLinhaAtualDoCFOP(const TRecebimento_NFe &R, std::initializer_list<const char *> CFOPs)
{
    if (R.ID_Entrada_Saida_Linha_Atual <= 0)
        return false;
    for (const char *cfop : CFOPs)
        if (R.ID_Entrada_Saida_Linha_Atual == Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("E"), frmMain->Empresa_Atual))
            return true;
    return false;
}

// The first of an invoice received in two receipts goes on unchecked when the user says so.
bool nfeProsseguirSemValidar(const TRecebimento_NFe &R, const QString &Pergunta)
{
    return R.Valor_Mercadoria_Retorno.sign() <= 0 && nfeLinhaAtualDoCFOP(R, {"124", "125"}) && Verificar_NFe_com_Dois_CFOPs(R)
           && vx::confirm(Pergunta);
}

// Value within 5 % of Base, each bound rounded to the cent, bounds included.
bool nfeDentroDe5PorCento(const vx::Decimal &Valor, const vx::Decimal &Base)
{
    const vx::Decimal minimo = (Base * vx::Decimal::fromString(u"0.95")).round(2);
    const vx::Decimal maximo = (Base * vx::Decimal::fromString(u"1.05")).round(2);
    return minimo <= Valor && Valor <= maximo;
}

// The share of the returned outgoing invoice items' tax that the receipt's lines return.
vx::Decimal nfeImpostoDevolvido(const TRecebimento_NFe &R, const QString &Coluna)
{
    return nfeDecimalResposta(Select_Generico_Valor_SCO(
        QStringLiteral("Select Sum(I.Quantidade_Recebida / F.Quantidade_Item_Fat * IsNull(%1, 0))"
                       "  From CO_Recebimento_Item I, FA_Nota_Fiscal_Item F"
                       "  Where F.ID_Serie = I.ID_Serie_NF_Saida    and F.ID_Nota_Fiscal = I.ID_Nota_Fiscal_Saida"
                       "    and F.ID_Nota_Fiscal_Item = I.ID_Nota_Fiscal_Item_Saida    and F.Quantidade_Item_Fat <> 0"
                       "    and I.ID_Recebimento = %2")
            .arg(Coluna, vx::sqlNumber(R.ID_Recebimento))));
}

// A receipt's tax agrees with the XML's, or, for a return of sales, with the returned share.
bool nfeImpostoConfere(const TRecebimento_NFe &R, const vx::Decimal &Recebido, const vx::Decimal &Xml, const QString &Coluna_Item_Fat)
{
    if (nfeDentroDe5PorCento(Recebido, Xml))
        return true;
    return nfeLinhaAtualDoCFOP(R, {"201", "203", "503"}) && nfeDentroDe5PorCento(Recebido, nfeImpostoDevolvido(R, Coluna_Item_Fat));
}

int nfeContarLinhas(const TRecebimento_NFe &R, const QString &Condicao)
{
    return Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item I, PG_Entrada_Saida E"
                                                    "  Where E.ID_Empresa = IsNull(I.ID_Empresa, %1)    and E.ID_Entrada_Saida = I.ID_Entrada_Saida"
                                                    "    and I.ID_Recebimento = %2    and ")
                                         .arg(vx::sqlNumber(R.ID_Empresa), vx::sqlNumber(R.ID_Recebimento))
                                     + Condicao)
        .trimmed()
        .toInt();
}

// ICMS is not checked for imports (origin of purchase 6 of the lines' first order) nor for a
// processing return without ICMS.
bool nfeIcmsDispensado(const TRecebimento_NFe &R)
{
    const QString origem = Select_Generico_Valor_SCO(QStringLiteral("Select Top 1 IsNull(P.ID_Origem_Compra, 0)  From CO_Recebimento_Item I, CO_Pedido P"
                                                                    "  Where P.ID_Pedido_Compra = I.ID_Pedido_Compra    and I.ID_Recebimento = %1"
                                                                    "  Order By I.ID_Recebimento_Item")
                                                         .arg(vx::sqlNumber(R.ID_Recebimento)))
                               .trimmed();
    if (origem == QLatin1String("6"))
        return true;
    return R.ICMS_Valor_Total_Receb.sign() <= 0
           && nfeContarLinhas(R, QStringLiteral("E.Tipo_Entrada_Saida = 'E'    and E.Identificador_CFOP in ('124', '125')")) > 0;
}

} // namespace

bool Verificar_XML_NFe_Recebido(const TRecebimento_NFe &R)
{
    const auto [fornecedor, proprio] = nfeOrientacoes(R);
    Orientacao_NFe escolhida;
    if (nfeContar(R, fornecedor, true) > 0)
        escolhida = fornecedor;
    else if (nfeContar(R, proprio, true) > 0)
        escolhida = proprio;
    else
        return false;
    const QString serieXml = Select_Generico_Valor_SCO(nfeConsulta(R, escolhida, false, QStringLiteral("Top 1 LTrim(RTrim(IsNull(N.ide_serie, '')))"),
                                                                   QStringLiteral("1 = 1  Order By N.ID_Recebimento_NFe")))
                                 .trimmed();
    const QString serie = R.Serie_Nota_Fiscal_Receb.trimmed();
    if (serieXml != QLatin1String("0") ? serieXml != serie : !serie.isEmpty()) {
        vx::information(QStringLiteral("A Série da Nota Fiscal informada no Recebimento não coincide com a Série informada no Arquivo XML, verifique!!!"));
        return false;
    }
    if (nfeContar(R, escolhida, false, QStringLiteral("LTrim(RTrim(IsNull(N.infProt_chNFe, ''))) <> ''")) == 0) {
        vx::information(QStringLiteral("A Chave de Acesso não está informada no Arquivo XML, verifique!!!"));
        return false;
    }
    return true;
}

bool Verificar_NFe_com_Dois_CFOPs(const TRecebimento_NFe &R)
{
    const auto [fornecedor, proprio] = nfeOrientacoes(R, true);
    const auto cfops = [&](const Orientacao_NFe &O) {
        return Select_Generico_Valor_SCO(nfeConsulta(R, O, true, QStringLiteral("Count(Distinct I.prod_CFOP)"))).trimmed().toInt();
    };
    return cfops(fornecedor) == 2 || cfops(proprio) == 2;
}

bool Validar_Total_NF_com_XML(const TRecebimento_NFe &R)
{
    if (nfeProsseguirSemValidar(R, QStringLiteral("Esta Nota Possui 2 CFOPS, Portanto o Valor Total Será Validado Somente No Próximo Recebimento "
                                               "Referente à Ela! \r\rDeseja Prosseguir Sem Validar o Valor Total?")))
        return true;
    const vx::Decimal xml = nfeTotaisXml(R, {QStringLiteral("total_vNF")}).front().round(2);
    const vx::Decimal outros = nfeOutrosRecebimentos(R, QStringLiteral("Valor_Total_NF_Receb"));
    return (R.Valor_Total_NF_Receb + R.Valor_Mercadoria_Retorno + outros).round(2) == xml || (R.Valor_Total_NF_Receb + outros).round(2) == xml;
}

bool Validar_Impostos_NF_com_XML(const TRecebimento_NFe &R)
{
    if (nfeContarLinhas(R, QStringLiteral("E.Permitir_Material_Produtivo = 'S'    and E.Permitir_Material_Nao_Produtivo = 'N'"
                                       "    and IsNull(E.ID_Tipo_Lote_de_Entrada, 0) <> 6"))
        == 0)
        return true;
    if (nfeProsseguirSemValidar(R, QStringLiteral("Esta Nota Possui 2 CFOPS, Portanto os Impostos Serão Validados Somente No Próximo Recebimento "
                                               "Referente à Ela! \r\rDeseja Prosseguir Sem Validar os Impostos?")))
        return true;
    const std::vector<vx::Decimal> xml = nfeTotaisXml(R, {QStringLiteral("total_vICMS"), QStringLiteral("total_vIPI")});
    const vx::Decimal ipi = (R.IPI_Valor_Total_Receb + nfeOutrosRecebimentos(R, QStringLiteral("IPI_Valor_Total_Receb"))).round(2);
    if (!nfeImpostoConfere(R, ipi, xml[1], QStringLiteral("F.IPI_Valor_Item_Fat")))
        return false;
    if (nfeIcmsDispensado(R))
        return true;
    const vx::Decimal icms = (R.ICMS_Valor_Total_Receb + nfeOutrosRecebimentos(R, QStringLiteral("ICMS_Valor_Total_Receb"))).round(2);
    return nfeImpostoConfere(R, icms, xml[0], QStringLiteral("F.ICMS_Valor_Item_Fat"));
}
