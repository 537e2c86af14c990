/*
 * Holds the business rules that several windows share: lot numbers, product descriptions and
 * measures, weights, order quantities, the rest-day factor and fixed-asset balances. The functions
 * named Montar_SQL only return a sentence for the caller to run, while those that need data
 * themselves run a select and convert the text that comes back. Product rules branch on the
 * subgroup number, and the description and the measure check must agree on what each number
 * requires. Functions that use the current company read it from frmMain, which must exist by then.
 */
#include "client/shell/Regras_Negocio.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QStringList>

namespace {

// "Series followed by the number with at least six digits" as SQL over two columns; a
// number of seven digits keeps all of them.
QString numeroDeLoteSql(const QString &serie, const QString &numero)
{
    // Right() alone would cut long numbers: 1234 becomes '0000001234' and then '001234', but
    // 1234567 would lose its first digit. Both arguments are pasted in as SQL expressions, not
    // quoted as values.
    return QStringLiteral("%1 + Case When %2 < 1000000 Then Right('000000' + Convert(varchar, %2), 6)"
                          " Else Convert(varchar, %2) End")
        .arg(serie, numero);
}

// Location of the lot's first balance row.
QString localizacaoSql(const QString &empresa, const QString &serie, const QString &numero)
{
    // The subselect stands in a column, where more than one row would be an error, hence Top 1.
    // The Order By settles which row wins when the lot has balances in several warehouses or third
    // parties.
    return QStringLiteral("(Select Top 1 LC.Descricao_Localizacao"
                          "  From CE_Lote_Saldo LS  Left Join CE_Localizacao LC On LC.ID_Localizacao = LS.ID_Localizacao"
                          "  Where LS.ID_Empresa = %1    and LS.Serie_Lote = %2    and LS.ID_Lote = %3"
                          "  Order By LS.ID_Almoxarifado, LS.ID_Terceiro)")
        .arg(empresa, serie, numero);
}

// Coil/roll and plate/strip are one product told apart by width: the narrow form holds up
// to 500 mm, the wide form is over it.
QString larguraDaForma(const vx::Decimal &largura, bool estreita, const QString &nomeEstreita, const QString &nomeLarga)
{
    // An empty result means the width is accepted. Exactly 500 passes as the narrow form and is
    // refused as the wide one; 500.5 is the other way round.
    if (estreita && largura > 500)
        return QStringLiteral("Largura Não Permitida Para %1, Acima De 500mm Produto Deve Ser Considerado Como %2!!!")
            .arg(nomeEstreita, nomeLarga);
    if (!estreita && largura <= 500)
        return QStringLiteral("Largura Não Permitida Para %1, De 500mm  para Baixo o Produto Deve Ser Considerado Como %2!!!")
            .arg(nomeLarga, nomeEstreita);
    return {};
}

} // namespace

bool Validar_Numero_de_Lote(QString &Lote, qint64 &Numero, QString &Serie)
{
    // Both outputs are cleared before any test, so a refused lot leaves Numero at 0. Serie is
    // filled as soon as the first character passes: "A" alone returns false but with Serie "A".
    // Lote itself is rewritten only on success.
    Numero = 0;
    Serie.clear();
    if (Lote.isEmpty())
        return false;
    const QString lote = Lote.toUpper();
    const QChar serie = lote.at(0);
    // The series is a letter from A to Z or a digit from 1 to 9; 0 is refused. Accented letters
    // fall outside the range. Lower case was raised above, so "a12" is taken as series A.
    if (!((serie >= u'A' && serie <= u'Z') || (serie >= u'1' && serie <= u'9')))
        return false;
    Serie = serie;
    if (lote.size() == 1)
        return false;
    // Only decimal digits make a lot number: no sign, blanks or other notations.
    const QString resto = lote.mid(1);
    for (QChar c : resto)
        if (c < u'0' || c > u'9')
            return false;
    bool ok = false;
    const qint64 numero = resto.toLongLong(&ok);
    // The digits can still fail here: a number too large for 64 bits clears ok, and "A000" parses
    // to 0, which is no lot.
    if (!ok || numero == 0)
        return false;
    Numero = numero;
    // The text is rebuilt from the parsed number, so surplus zeros disappear before the padding to
    // six digits: "a0000012" ends as "A000012".
    Lote = Serie + Preencher_Zeros_Esquerda(QString::number(numero), 6);
    return true;
}

QString Montar_Descricao_Produto(int ID_SubGrupo_Produto, const QString &Descricao_Qualidade,
                                 const QString &Descricao_Resu_Tipo_Produto, const vx::Decimal &Espessura,
                                 const vx::Decimal &Largura, const vx::Decimal &Comprimento, const vx::Decimal &Base,
                                 const vx::Decimal &Aba, const vx::Decimal &Abinha, const vx::Decimal &Diametro,
                                 const QString &Material_Decapado, bool Incluir_Tipo)
{
    // Thickness and diameter are printed with this mask, the other measures by floatToStr, so the
    // two kinds look different within one description.
    const QString padraoEspessura = QStringLiteral("#,###00.00");
    const QString e = vx::formatFloat(padraoEspessura, Espessura);
    const auto g = [](const vx::Decimal &medida) { return vx::floatToStr(medida); };

    QStringList medidas;
    // Each case adds its measures only when all the required ones are above zero. Otherwise the
    // list stays empty, and the quality is then left out of the text as well.
    switch (ID_SubGrupo_Produto) {
    case 1:
    case 3:
        if (Espessura > 0 && Largura > 0 && Comprimento > 0)
            medidas << e << g(Largura) << g(Comprimento);
        break;
    case 2:
    case 4:
        if (Espessura > 0 && Largura > 0)
            medidas << e << g(Largura);
        break;
    case 5:
        // Abinha and length are optional here and are skipped when zero. Base 100, Aba 50, no
        // Abinha, thickness 3 and length 6000 give four parts in that order: base, aba, thickness,
        // length.
        if (Base > 0 && Aba > 0 && Espessura > 0) {
            medidas << g(Base) << g(Aba);
            if (Abinha > 0)
                medidas << g(Abinha);
            medidas << e;
            if (Comprimento > 0)
                medidas << g(Comprimento);
        }
        break;
    case 6:
        if (Espessura > 0 && Comprimento > 0) {
            // The diameter takes precedence: when it is given, Base and Aba are not printed even
            // if they are filled.
            if (Diametro > 0)
                medidas << vx::formatFloat(padraoEspessura, Diametro) << e << g(Comprimento);
            else if (Base > 0 && Aba > 0)
                medidas << g(Base) << g(Aba) << e << g(Comprimento);
        }
        break;
    case 13:
        // The same choice between diameter and Base with Aba as in subgroup 6, but thickness is
        // neither required nor printed.
        if (Comprimento > 0) {
            if (Diametro > 0)
                medidas << vx::formatFloat(padraoEspessura, Diametro) << g(Comprimento);
            else if (Base > 0 && Aba > 0)
                medidas << g(Base) << g(Aba) << g(Comprimento);
        }
        break;
    default:
        break;
    }

    QString descricao;
    if (Incluir_Tipo)
        descricao = Descricao_Resu_Tipo_Produto.trimmed().toUpper() + QLatin1Char(' ');
    // An empty list means an unknown subgroup or a missing required measure.
    if (!medidas.isEmpty())
        descricao += medidas.join(QStringLiteral(" x ")) + QLatin1Char(' ') + Descricao_Qualidade;
    // The suffix does not depend on the measures; it is added even when the list is empty.
    if (Material_Decapado == QLatin1String("S"))
        descricao += QStringLiteral(" DO");
    return descricao;
}

QString Montar_Descricao_Produto_do_Lote(const QString &Lote)
{
    bool numeroValido = false;
    // The whole number after the series: a lot above 999999 has seven digits or more.
    const qint64 idLote = Lote.mid(1).trimmed().toLongLong(&numeroValido);
    // Taking mid(1) of an empty text is harmless and leaves numeroValido false, so the parse can
    // come before this test. A series without a number ends here too.
    if (Lote.isEmpty() || !numeroValido)
        return {};
    // The column order is a contract with the code below: 0 is the subgroup, 1 to 7 are the
    // measures in the parameter order of Montar_Descricao_Produto, 8 is the type's short
    // description. IsNull turns a missing measure into 0, which that function treats as not given.
    const Vetor_Dinamico_Padrao lote = Select_Generico_Linha_SCE(
        QStringLiteral("Select IsNull(T.ID_SubGrupo_Produto, 0), IsNull(L.Espessura_Lote, 0), IsNull(L.Largura_Lote, 0),"
                       "       IsNull(L.Comprimento_Lote, 0), IsNull(L.Base_Lote, 0), IsNull(L.Aba_Lote, 0),"
                       "       IsNull(L.Abinha_Lote, 0), IsNull(L.Diametro_Lote, 0), T.Descricao_Resu_Tipo_Produto"
                       "  From CE_Lote L, CE_Produto P, CE_Tipo_Produto T"
                       "  Where L.ID_Empresa = %1    and L.Serie_Lote = %2    and L.ID_Lote = %3"
                       "    and P.ID_Produto = L.ID_Produto    and T.ID_Tipo_Produto = P.ID_Tipo_Produto")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Lote.left(1)), vx::sqlNumber(idLote)));
    // at(8) needs nine values; a shorter answer gives an empty description instead of an access
    // past the end.
    if (lote.size() < 9)
        return {};
    const auto medida = [&lote](int i) { return Converter_Texto_em_Valor(lote.at(i)); };
    // The empty quality and the "N" reduce the description to the type and the measures.
    return Montar_Descricao_Produto(static_cast<int>(vx::strToInt(lote.at(0))), QString(), lote.at(8).trimmed(), medida(1),
                                    medida(2), medida(3), medida(4), medida(5), medida(6), medida(7), QStringLiteral("N"), true);
}

QString Validar_Medidas_do_Produto(int ID_Produto, int ID_Tipo_Produto, const vx::Decimal &Espessura,
                                   const vx::Decimal &Largura, const vx::Decimal &Comprimento, const vx::Decimal &Base,
                                   const vx::Decimal &Aba, const vx::Decimal &Abinha, const vx::Decimal &Diametro)
{
    const QString colunas = QStringLiteral("Select T.ID_Grupo_Produto, T.ID_SubGrupo_Produto, T.Validacao_Dimensional_de_Largura");
    // A given product type is looked up directly and ID_Produto is then ignored. Only without one
    // is the type found through the product.
    const Vetor_Dinamico_Padrao tipo = Select_Generico_Linha_SVD(
        ID_Tipo_Produto > 0
            ? colunas + QStringLiteral("  From CE_Tipo_Produto T  Where T.ID_Tipo_Produto = ") + vx::sqlNumber(ID_Tipo_Produto)
            : colunas + QStringLiteral("  From CE_Produto P, CE_Tipo_Produto T"
                                       "  Where T.ID_Tipo_Produto = P.ID_Tipo_Produto    and P.ID_Produto = ")
                  + vx::sqlNumber(ID_Produto));
    // A value that is missing or not a number becomes 0, which the first test below reports as
    // group or subgroup not found.
    const qint64 grupo = vx::strToIntDef(tipo.value(0), 0);
    const qint64 subGrupo = vx::strToIntDef(tipo.value(1), 0);
    const bool regraLargura = tipo.value(2) == QLatin1String("S");

    if (grupo == 0 || subGrupo == 0)
        return QStringLiteral("Não foi possível localizar Grupo/SubGrupo para este Tipo de Produto!!!");
    // Thickness 5 is the border between the two groups: exactly 5 is accepted in group 2 and
    // refused in group 3, 5.01 the reverse. Subgroup 5 is exempt from the upper limit of group 2,
    // but group 3 has no exemption.
    if (grupo == 2 && subGrupo != 5 && Espessura > 5)
        return QStringLiteral("Espessura Não Permitida Para Laminados à Quente!!!");
    if (grupo == 3 && Espessura <= 5)
        return QStringLiteral("Espessura Não Permitida Para Família Grosso!!!");

    // Zero and negative values count as not given, here and in the tests for required measures.
    const bool semDiametro = !(Diametro > 0);
    // Each case asks first for the required measures, then refuses the ones that do not belong, so
    // the user sees one message at a time. A subgroup without a case passes after the group tests
    // above.
    switch (subGrupo) {
    case 2:
    case 4:
        if (!(Espessura > 0) || !(Largura > 0))
            return QStringLiteral("Para Este Produto Devem Ser Informadas Obrigatoriamente as Medidas: Espessura e Largura!!!");
        if (Comprimento > 0 || Base > 0 || Aba > 0 || Abinha > 0 || Diametro > 0)
            return QStringLiteral("Para Este Produto Não Podem Ser Informadas as Medidas: Comprimento, Base, Aba, Abinha e Diâmetro!!!");
        // Subgroup 4 is the narrow form and 2 the wide one: with a width of 600, 4 is refused and
        // 2 accepted. The limit applies only to types marked "S" for it.
        if (regraLargura)
            return larguraDaForma(Largura, subGrupo == 4, QStringLiteral("Rolo"), QStringLiteral("Bobina"));
        break;
    case 1:
    case 3:
        if (!(Espessura > 0) || !(Largura > 0) || !(Comprimento > 0))
            return QStringLiteral("Para Este Produto Devem Ser Informadas Obrigatoriamente as Medidas: Espessura, Largura e Comprimento!!!");
        if (Base > 0 || Aba > 0 || Abinha > 0 || Diametro > 0)
            return QStringLiteral("Para Este Produto Não Podem Ser Informadas as Medidas: Base, Aba, Abinha e Diâmetro!!!");
        // The same limit with 3 as the narrow form and 1 as the wide one: subgroup 1 with a width
        // of 500 is refused.
        if (regraLargura)
            return larguraDaForma(Largura, subGrupo == 3, QStringLiteral("Tira"), QStringLiteral("Chapa"));
        break;
    case 5:
        if (!(Base > 0) || !(Aba > 0) || !(Espessura > 0))
            return QStringLiteral("Para Este Produto Devem Ser Informadas Obrigatoriamente as Medidas: Base, Aba, e Espessura!!!");
        // Abinha and Comprimento are not tested because they are optional for this subgroup; the
        // description prints them when they are given.
        if (Largura > 0 || Diametro > 0)
            return QStringLiteral("Para Este Produto Não Podem Ser Informadas as Medidas: Largura e Diâmetro!!!");
        break;
    case 6:
        if (!(Espessura > 0) || !(Comprimento > 0))
            return QStringLiteral("Para Este Produto Devem Ser Informadas Obrigatoriamente as Medidas: Espessura e Comprimento!!!");
        // Two shapes share this subgroup: one described by its diameter, the other by Base and
        // Aba. Mixing them is refused, so a diameter of 50 with a Base of 30 ends in the message
        // of the else branch.
        if (semDiametro) {
            if (!(Base > 0) || !(Aba > 0))
                return QStringLiteral("Para Este Produto Devem Ser Informadas Obrigatoriamente as Medidas: Espessura, Comprimento e "
                                      "Diâmetro ou Espessura, Comprimento, Base e Aba!!!");
            if (Largura > 0 || Abinha > 0)
                return QStringLiteral("Informando Base e Aba Não Podem Ser Informadas as Medidas: Largura, Abinha e Diâmetro!!!");
        } else if (Largura > 0 || Aba > 0 || Base > 0 || Abinha > 0) {
            return QStringLiteral("Informando o Diâmetro Não Podem Ser Informadas as Medidas: Largura, Aba, Base e Abinha!!!");
        }
        break;
    case 13:
        if (!(Comprimento > 0))
            return QStringLiteral("Para Este Produto Deve Ser Informada Obrigatoriamente o Comprimento!!!");
        // The same two shapes as subgroup 6, except that a thickness is refused in both.
        if (semDiametro) {
            if (!(Base > 0) || !(Aba > 0))
                return QStringLiteral("Para Este Produto Devem Ser Informadas Obrigatoriamente as Medidas: Comprimento e Diâmetro ou "
                                      "Comprimento, Base e Aba!!!");
            if (Largura > 0 || Abinha > 0 || Espessura > 0)
                return QStringLiteral("Informando Base e Aba Não Podem Ser Informadas as Medidas: Largura, Abinha, Diâmetro e Espessura!!!");
        } else if (Largura > 0 || Aba > 0 || Base > 0 || Abinha > 0 || Espessura > 0) {
            return QStringLiteral("Informando o Diâmetro Não Podem Ser Informadas as Medidas: Largura, Aba, Base, Abinha e Espessura!!!");
        }
        break;
    default:
        break;
    }
    return {};
}

vx::Decimal Calcular_Peso_Teorico_Peca(int ID_Grupo_Produto, const vx::Decimal &Espessura, const vx::Decimal &Largura,
                                       const vx::Decimal &Comprimento)
{
    // The mantissas carry four decimals: 27200 is 2.72 for group 12 and 78500 is 7.85 for the
    // other groups.
    const vx::Decimal densidade = ID_Grupo_Produto == 12 ? vx::Decimal::fromMantissa(27200, 4) : vx::Decimal::fromMantissa(78500, 4);
    // Width and length go from millimetres to metres while thickness stays in millimetres, which
    // with these densities gives kilograms. For 2 x 1000 x 2000 at 7.85: 1 x 2 x 2 x 7.85 = 31.4.
    return Largura.divide(1000) * Espessura * Comprimento.divide(1000) * densidade;
}

vx::Decimal Retornar_Quantidade_Programada_Item_PV(int ID_Pedido_Venda, int ID_Pedido_Venda_Item,
                                                   const QDate &Data_Entrega_Item_PV)
{
    // The first column has no alias here because the lambda puts it in front: "D" gives
    // "D.ID_Pedido_Venda = ...", and %4 repeats it for the other two columns.
    const QString entrega = QStringLiteral("ID_Pedido_Venda = %1    and %4.ID_Pedido_Venda_Item = %2    and %4.Data_Entrega_Item_PV = %3");
    const auto da = [&](const QString &alias) {
        return alias + QLatin1Char('.')
               + QString(entrega).arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item), vx::sqlDate(Data_Entrega_Item_PV), alias);
    };
    // Adds four stages of one delivery: quantities in production orders, in separation items, in
    // active confirmed reservations, and already served. Cancelled destinations and processes or
    // separations of status 3 or 4 are left out. Each part has its own IsNull, since a single null
    // would make the whole sum null. The last part has no Sum, so the delivery key must match at
    // most one row.
    const QString sql =
        QStringLiteral(
            "Select IsNull((Select Sum(D.Qtde_OP_Proc_Item_Destino)"
            "                 From PR_Ordem_Producao_Proc_Item_Destino D, PR_Ordem_Producao_Processo P"
            "                Where P.ID_Ordem_Producao = D.ID_Ordem_Producao    and P.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo"
            "                  and %1    and D.ID_Resp_Cancelamento Is Null    and IsNull(P.ID_Status_Processo, 0) Not In (3, 4)), 0)"
            "     + IsNull((Select Sum(I.Quantidade_Solicitada)"
            "                 From PR_Ordem_Separacao_Item I, PR_Ordem_Separacao S"
            "                Where S.ID_Ordem_Separacao = I.ID_Ordem_Separacao    and %2    and I.ID_Status_OS_Item = 1"
            "                  and IsNull(S.ID_Status_Ordem_Separacao, 0) Not In (3, 4)), 0)"
            "     + IsNull((Select Sum(R.Quantidade_Reservada_PV)  From VD_Pedido_Item_Entrega_Reserva R"
            "                Where %3    and R.Reserva_Ativa = 'S'    and R.Reserva_Confirm = 'S'), 0)"
            "     + IsNull((Select E.Quantidade_Atendida_Item_PV  From VD_Pedido_Item_Entrega E  Where %4), 0)")
            .arg(da(QStringLiteral("D")), da(QStringLiteral("I")), da(QStringLiteral("R")), da(QStringLiteral("E")));
    const QString valor = Select_Generico_Valor_Geral(sql);
    if (valor == QLatin1String("0"))
        return 0;
    return vx::strToDecimal(valor);
}

// Joins four selects, one for each place a delivery's material can be: ready, in production, in
// separation or on a loading. Union matches columns by position, so a column added to one select
// has to be added at the same place in the other three. Union without All also drops rows that are
// equal in every column.
QString Montar_SQL_Posicao_de_Entrega(int ID_Empresa, int ID_Pedido_Venda, int ID_Pedido_Venda_Item, const QDate &Data_Entrega)
{
    const QString empresa = vx::sqlNumber(ID_Empresa);
    // Production and separation filter by ID_Empresa; the ready lots and the loadings filter by
    // the main window's current company.
    const QString atual = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString entrega = QStringLiteral("%1.ID_Pedido_Venda = %2    and %1.ID_Pedido_Venda_Item = %3    and %1.Data_Entrega_Item_PV = %4");
    const auto da = [&](const QString &alias) {
        return QString(entrega).arg(alias, vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item), vx::sqlDate(Data_Entrega));
    };
    // R comes from a left join. A process without a resource, or whose resource is not producing
    // on line, fails this test even when started, and the Case below shows it as waiting for
    // execution.
    const QString emProcesso = QStringLiteral(
        "P.Data_Inicio_Processo Is Not Null    and P.Data_Finalizacao_Processo Is Null    and R.Producao_On_Line = 'S'");
    const QString emFechamento = QStringLiteral("P.Data_Inicio_Processo Is Not Null    and P.Data_Finalizacao_Processo Is Not Null");
    // True for a dispatch that is on no loading in force. X is the alias of PR_Expedicao in the
    // select this text is put into. The loading select uses the same status tests the other way
    // round; change both together, or a lot could appear twice or vanish from the list.
    const QString foraDeCarregamento = QStringLiteral(
        "Not Exists (Select 1  From FA_Carregamento_Item CI, FA_Carregamento C"
        "             Where C.ID_Carregamento = CI.ID_Carregamento    and CI.ID_Expedicao = X.ID_Expedicao"
        "               and CI.ID_Status_Carregamento_Item = 1    and C.ID_Status_Carregamento Not In (4, 5))");

    // The same two conditions feed Posicao, the text for the user, and Status_Posicao, the short
    // code, so the two cannot disagree. The lot is joined with Left Join so that a destination
    // whose lot has no row in CE_Lote is still listed, without a description.
    const QString producao =
        QStringLiteral("Select %1 as Numero_de_Lote, D.Qtde_OP_Proc_Item_Destino as Quantidade,"
                       "       'Ordem de Produção: ' + Convert(varchar, D.ID_Ordem_Producao)"
                       "         + Case When %2 Then ' - Em Processo' When %3 Then ' - Em Fechamento' Else ' - Aguard. Execução' End as Posicao,"
                       "       Case When %2 Then 'Processo' When %3 Then 'Fechamento' Else 'Execucao' End as Status_Posicao,"
                       "       Null as Data_para_Entrega, O.Data_Ordem_Producao as Data_Inclusao, D.ID_Ordem_Producao,"
                       "       D.ID_Ordem_Producao_Processo as ID_Ordem_Producao_Proc, L.Descricao_Lote, Null as Qtde_Pecas_Liberada,"
                       "       Null as Data_Material_Pronto, %4 as Localizacao"
                       "  From PR_Ordem_Producao_Proc_Item_Destino D"
                       "  Inner Join PR_Ordem_Producao_Processo P On P.ID_Ordem_Producao = D.ID_Ordem_Producao"
                       "                                          and P.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo"
                       "  Inner Join PR_Ordem_Producao O On O.ID_Ordem_Producao = D.ID_Ordem_Producao"
                       "  Left Join PR_Recurso R On R.ID_Recurso = P.ID_Recurso"
                       "  Left Join CE_Lote L On L.ID_Empresa = %5    and L.Serie_Lote = D.Serie_Lote_Filho    and L.ID_Lote = D.ID_Lote_Filho"
                       "  Where D.ID_Empresa = %5    and %6    and D.ID_Resp_Cancelamento Is Null"
                       "    and IsNull(P.ID_Status_Processo, 0) Not In (3, 4)")
            .arg(numeroDeLoteSql(QStringLiteral("D.Serie_Lote_Filho"), QStringLiteral("D.ID_Lote_Filho")), emProcesso, emFechamento,
                 localizacaoSql(empresa, QStringLiteral("D.Serie_Lote_Filho"), QStringLiteral("D.ID_Lote_Filho")), empresa,
                 da(QStringLiteral("D")));

    // The columns need no names, because a Union takes them from its first select. The nulls hold
    // the places of columns that a separation does not have.
    const QString separacao =
        QStringLiteral("Select %1, I.Quantidade_Solicitada, 'Ordem de Separação: ' + Convert(varchar, I.ID_Ordem_Separacao), Null,"
                       "       Null, S.Data_Inclusao_OS, Null, Null, Null, Null, Null, %2"
                       "  From PR_Ordem_Separacao_Item I, PR_Ordem_Separacao S"
                       "  Where S.ID_Ordem_Separacao = I.ID_Ordem_Separacao    and I.ID_Empresa = %3    and %4"
                       "    and I.ID_Status_OS_Item = 1    and S.ID_Status_Ordem_Separacao In (1, 2)")
            .arg(numeroDeLoteSql(QStringLiteral("I.Serie_Lote"), QStringLiteral("I.ID_Lote")),
                 localizacaoSql(QStringLiteral("I.ID_Empresa"), QStringLiteral("I.Serie_Lote"), QStringLiteral("I.ID_Lote")), empresa,
                 da(QStringLiteral("I")));

    // The order of the Case decides the text when several conditions hold: an issued dispatch
    // order comes before pending credit, and that before a pending inspection. The reservation is
    // matched to the dispatch by delivery, lot, warehouse and third party, so another lot of the
    // same delivery does not slip in.
    const QString pronto =
        QStringLiteral("Select %1 as Numero_de_Lote, X.Quantidade_Liberada as Quantidade,"
                       "       Case When X.Ordem_de_Expedicao_Emitida = 'S' Then 'Pronto - Ordem de Expedição Emitida'"
                       "            When X.ID_Status_Expedicao = 4 Then 'Pronto - Aguardando Liberação de Crédito'"
                       "            When Exists (Select 1  From CQ_Inspecao Q  Where Q.ID_Empresa = X.ID_Empresa"
                       "                           and Q.Serie_Lote = X.Serie_Lote    and Q.ID_Lote = X.ID_Lote    and Q.ID_Status_Inspecao = 1)"
                       "            Then 'Pronto - Aguardando Inspeção Qualidade'"
                       "            Else 'Pronto' End as Posicao,"
                       "       Null as Status_Posicao, X.Data_para_Entrega, Null as Data_Inclusao, Null as ID_Ordem_Producao,"
                       "       Null as ID_Ordem_Producao_Proc, Null as Descricao_Lote, IsNull(X.Qtde_Pecas_Liberada, 0) as Qtde_Pecas_Liberada,"
                       "       X.Data_Inclusao as Data_Material_Pronto, %2 as Localizacao"
                       "  From VD_Pedido_Item_Entrega_Reserva RE, PR_Expedicao X"
                       "  Where RE.ID_Empresa = %3    and %4    and RE.Reserva_Ativa = 'S'    and RE.Reserva_Confirm = 'S'"
                       "    and X.ID_Pedido_Venda = RE.ID_Pedido_Venda    and X.ID_Pedido_Venda_Item = RE.ID_Pedido_Venda_Item"
                       "    and X.Data_Entrega_Item_PV = RE.Data_Entrega_Item_PV    and X.ID_Empresa = RE.ID_Empresa"
                       "    and X.Serie_Lote = RE.Serie_Lote    and X.ID_Lote = RE.ID_Lote    and X.ID_Almoxarifado = RE.ID_Almoxarifado"
                       "    and X.ID_Terceiro = RE.ID_Terceiro    and X.ID_Status_Expedicao Not In (3, 2)    and %5")
            .arg(numeroDeLoteSql(QStringLiteral("X.Serie_Lote"), QStringLiteral("X.ID_Lote")),
                 localizacaoSql(QStringLiteral("X.ID_Empresa"), QStringLiteral("X.Serie_Lote"), QStringLiteral("X.ID_Lote")), atual,
                 da(QStringLiteral("RE")), foraDeCarregamento);

    // Lists the dispatches that the ready select leaves out because they are on a loading. Only
    // status 3 adds the word for concluded; other loadings show just their number.
    const QString carregamento =
        QStringLiteral("Select %1, X.Quantidade_Liberada,"
                       "       'Carregamento Nº ' + Convert(varchar, C.ID_Carregamento)"
                       "         + Case When C.ID_Status_Carregamento = 3 Then ' Concluído' Else '' End,"
                       "       Null, X.Data_para_Entrega, Null, Null, Null, Null, IsNull(X.Qtde_Pecas_Liberada, 0), X.Data_Inclusao, %2"
                       "  From PR_Expedicao X, FA_Carregamento_Item CI, FA_Carregamento C"
                       "  Where X.ID_Empresa = %3    and %4    and X.ID_Status_Expedicao In (1, 2)"
                       "    and CI.ID_Expedicao = X.ID_Expedicao    and CI.ID_Status_Carregamento_Item = 1"
                       "    and C.ID_Carregamento = CI.ID_Carregamento    and C.ID_Status_Carregamento Not In (4, 5)")
            .arg(numeroDeLoteSql(QStringLiteral("X.Serie_Lote"), QStringLiteral("X.ID_Lote")),
                 localizacaoSql(QStringLiteral("X.ID_Empresa"), QStringLiteral("X.Serie_Lote"), QStringLiteral("X.ID_Lote")), atual,
                 da(QStringLiteral("X")));

    // The ready lots come first: their member types every column that the production and
    // separation members leave null, which PostgreSQL cannot infer from nulls alone.
    return pronto + QStringLiteral("  Union  ") + producao + QStringLiteral("  Union  ") + separacao + QStringLiteral("  Union  ")
           + carregamento;
}

QString Montar_SQL_Comprimentos_Item_PV(int ID_Pedido_Venda, int ID_Pedido_Venda_Item, const QDate &Data_Entrega)
{
    // Nulls count as 0, so 100 ordered with nothing recorded as served gives 100 pending. Lengths
    // already served in full are listed too, with 0 pending.
    return QStringLiteral("Select Cod_Mat_Clien_Ped_Item_Compr, Comprimento_Pedido_Item,"
                          "       Cast(IsNull(Qtde_Pedido_Item_Compr, 0) - IsNull(Qtde_Atendida_Item_Compr, 0) as float) as Qtde_Pendente,"
                          "       Qtde_Pedido_Item_Compr"
                          "  From VD_Pedido_Item_Comprimento"
                          "  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2    and Data_Entrega_Item_PV = %3")
        .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item), vx::sqlDate(Data_Entrega));
}

QString Montar_SQL_Condicao_Pagamento_Equivalente(int ID_Condicao_Pagamento, int ID_Empresa)
{
    // Finds the conditions of ID_Empresa that match the given one: same trimmed short description,
    // same total of days, and for each given instalment a candidate instalment with its percentage
    // and one with its days, not necessarily the same one. The instalments are compared in one
    // direction only, so the total of days is what catches extra ones: 30/60 adds to 90, while
    // 30/60/90 adds to 180 and is refused. The result can hold several rows or none.
    return QStringLiteral(
               "Select C.ID_Condicao_Pagamento  From PG_Condicao_Pagamento C"
               "  Where C.ID_Empresa = %2    and C.Cond_Pagto_Disponivel = 'S'    and C.Disponivel_para_Op_de_Venda = 'S'"
               "    and LTrim(RTrim(C.Descricao_Resu_Cond_Pagto)) ="
               "        (Select LTrim(RTrim(G.Descricao_Resu_Cond_Pagto))  From PG_Condicao_Pagamento G"
               "          Where G.ID_Condicao_Pagamento = %1)"
               "    and (Select IsNull(Sum(IsNull(CI.Qtde_Dias_Pagamento, 0)), 0)  From PG_Condicao_Pagamento_Item CI"
               "          Where CI.ID_Condicao_Pagamento = C.ID_Condicao_Pagamento) ="
               "        (Select IsNull(Sum(IsNull(GI.Qtde_Dias_Pagamento, 0)), 0)  From PG_Condicao_Pagamento_Item GI"
               "          Where GI.ID_Condicao_Pagamento = %1)"
               "    and Not Exists (Select 1  From PG_Condicao_Pagamento_Item GI"
               "                     Where GI.ID_Condicao_Pagamento = %1"
               "                       and (Not Exists (Select 1  From PG_Condicao_Pagamento_Item CI"
               "                                         Where CI.ID_Condicao_Pagamento = C.ID_Condicao_Pagamento"
               "                                           and CI.Percentual_Pagamento = GI.Percentual_Pagamento)"
               "                        or Not Exists (Select 1  From PG_Condicao_Pagamento_Item CI"
               "                                        Where CI.ID_Condicao_Pagamento = C.ID_Condicao_Pagamento"
               "                                          and CI.Qtde_Dias_Pagamento = GI.Qtde_Dias_Pagamento)))")
        .arg(vx::sqlNumber(ID_Condicao_Pagamento), vx::sqlNumber(ID_Empresa));
}

vx::Decimal Calcular_Fator_DSR(int Mes, int Ano, int ID_Empresa)
{
    const QDate fim(Ano, Mes, 25);
    // The period runs from the 26th of the month before to the 25th of Mes, so January starts in
    // December of the previous year.
    const QDate inicio = Mes == 1 ? QDate(Ano - 1, 12, 26) : QDate(Ano, Mes - 1, 26);
    // daysTo leaves out one end, so 1 is added. For March 2024, from 26 February to 25 March, 28 +
    // 1 = 29 days.
    const qint64 dias = inicio.daysTo(fim) + 1;
    qint64 domingos = 0;
    for (QDate d = inicio; d <= fim; d = d.addDays(1))
        if (d.dayOfWeek() == Qt::Sunday)
            ++domingos;

    // Only holidays marked as applied in this company and inside the period are asked for.
    const QString resposta = Select_Generico_XML_Geral(
        QStringLiteral("Select F.Feriado_Data  From PG_Feriado F, PG_Feriado_Empresa FE"
                       "  Where FE.Feriado_Data = F.Feriado_Data    and FE.ID_Empresa = %1    and FE.Feriado_Aplicado_na_Empresa = 'S'"
                       "    and F.Feriado_Data Between %2 and %3")
            .arg(vx::sqlNumber(ID_Empresa), vx::sqlDate(inicio), vx::sqlDate(fim)));
    qint64 feriados = 0;
    // An empty answer counts as no holidays.
    if (!resposta.isEmpty()) {
        QDomDocument documento;
        documento.setContent(resposta);
        // Each item element is one row and its first child is the date, the only column selected.
        // Holidays on a Sunday are skipped because the loop above has already counted that day.
        for (QDomElement item = documento.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item")))
            if (vx::strToDate(item.firstChildElement().text()).dayOfWeek() != Qt::Sunday)
                ++feriados;
    }
    // Rest days divided by working days. With 29 days, 4 Sundays and 1 other holiday this is 5 /
    // 24, about 0.2083. MaxScale keeps as many decimals as the type allows, because the result is
    // a factor for further multiplication.
    return vx::Decimal(domingos + feriados).divide(vx::Decimal(dias - domingos - feriados), vx::Decimal::MaxScale);
}

namespace {
// Movement types that add to an asset's balance; the next list holds those that subtract. A type
// in neither list does not affect the balance.
const char *const entradasAtivo = "1, 5, 10, 8";
const char *const saidasAtivo = "3, 4, 9, 2, 11, 6";

QString somaMovimentosAtivo(int idAtivoFixo, const char *tipos)
{
    // An asset without movements of these types gives 0, not null, which would otherwise turn the
    // whole balance null. The type list is pasted into the In as it stands, so it must be numbers
    // separated by commas and not empty.
    return QStringLiteral("IsNull((Select Sum(Valor_do_Movimento)  From AF_Ativo_Fixo_Movimento"
                          "          Where ID_Ativo_Fixo = %1    and ID_AF_Tipo_Movimento In (%2)), 0)")
        .arg(vx::sqlNumber(idAtivoFixo), QLatin1String(tipos));
}
} // namespace

vx::Decimal Calcular_Saldo_Ativo_Fixo(int ID_Ativo_Fixo)
{
    // Both sums travel in one select and the database subtracts them: entries of 1000 and exits of
    // 250 return 750.
    return vx::strToDecimal(Select_Generico_Valor_SCT(QStringLiteral("Select ") + somaMovimentosAtivo(ID_Ativo_Fixo, entradasAtivo)
                                                      + QStringLiteral(" - ") + somaMovimentosAtivo(ID_Ativo_Fixo, saidasAtivo)));
}

vx::Decimal Calcular_Entradas_Ativo_Fixo(int ID_Ativo_Fixo)
{
    // Uses the same list as the balance, so the entries shown and the balance cannot drift apart.
    return Somar_Movimentos_Ativo_Fixo(ID_Ativo_Fixo, entradasAtivo);
}

vx::Decimal Somar_Movimentos_Ativo_Fixo(int ID_Ativo_Fixo, const char *Tipos)
{
    // Here the caller chooses the types, in the same comma-separated form as the two lists above.
    return vx::strToDecimal(Select_Generico_Valor_SCT(QStringLiteral("Select ") + somaMovimentosAtivo(ID_Ativo_Fixo, Tipos)));
}

bool Confirmar_Qtde_Programada_Acima_do_Pedido(QWidget *Dono, int ID_Pedido_Venda, int ID_Pedido_Venda_Item,
                                               const QDateTime &Data_Entrega_Item_PV, const vx::Decimal &Quantidade_Solicitada,
                                               const vx::Decimal &Qtde_Programada, const vx::Decimal &Qtde_Item_Entrega_PV)
{
    // Stays false unless the window reports a confirmation, so closing it without an answer counts
    // as a refusal.
    bool confirmado = false;
    // Nothing is compared here: the caller decides that the quantity is above the order, and this
    // only shows the figures and asks.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmAviso_Qtde_Programada_Separada_e_Pronta"), Dono,
        [&](QWidget &w) {
            w.setProperty("ID_Pedido_Venda", ID_Pedido_Venda);
            w.setProperty("ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
            w.setProperty("Data_Entrega_Item_PV", Data_Entrega_Item_PV);
            // The decimals travel as text, which a window property can hold without a detour
            // through double and its rounding.
            w.setProperty("Quantidade_Solicitada", Quantidade_Solicitada.toString());
            w.setProperty("Qtde_Programada_Separada_Pronta", Qtde_Programada.toString());
            w.setProperty("Qtde_Item_Entrega_PV", Qtde_Item_Entrega_PV.toString());
        },
        [&](QWidget &w) { confirmado = w.property("Confirmacao_Efetuada").toBool(); });
    return confirmado;
}
