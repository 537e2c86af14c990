/*
 * Answers the client's small lookups: a function builds one select from its arguments, often with
 * the current company held by frmMain, runs it through a Select_Generico helper and turns the text
 * reply into a number, a decimal or a text. The converter chosen decides what a missing row means:
 * inteiro throws, inteiroOuZero gives 0, and text functions return the reply. Two functions
 * instead open a search window through the window registry and exchange values with it as Qt
 * properties. frmMain must exist, with its company and entity set, before any function that reads
 * them is called.
 */
#include "client/shell/Consultas.h"

#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// The integer of a reply value under the workstation's number format; an empty value
// throws vx::ConvertError, as a caller without a guard expects. Optional columns are read
// with IsNull(…, 0), so that only a missing row is empty.
int inteiro(const QString &valor)
{
    return static_cast<int>(vx::strToInt(valor));
}

// Gives 0 for an empty or all-blank reply, for lookups where having no row is a normal outcome.
// Only blankness is forgiven: any other text goes to inteiro, so one that is no number still
// throws.
int inteiroOuZero(const QString &valor)
{
    return valor.trimmed().isEmpty() ? 0 : inteiro(valor);
}

// Has no guard for a blank reply, so a select that may find no row hands the empty text straight
// to vx::strToDecimal.
vx::Decimal numero(const QString &valor)
{
    return vx::strToDecimal(valor);
}

} // namespace

namespace vx::detail {
// Shared by the trimmed and the untrimmed entity lookups below. It sits in a named namespace, so
// it has external linkage and code outside this source can link to it; changing its signature may
// reach further than this source.
QString descricaoEntidade(int idEntidade)
{
    return Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(Descricao_Entidade, '') as Descricao_Entidade  From CA_Entidade  Where ID_Entidade = ")
        + vx::sqlNumber(idEntidade));
}
} // namespace vx::detail

// ---- Users ----

QString Retornar_Descricao_Entidade(int ID_Entidade)
{
    return vx::detail::descricaoEntidade(ID_Entidade).trimmed();
}

// Runs the search window with two callbacks, one that fills in its inputs and one that collects
// its answer. Both capture locals by reference, so they must run before open returns. Aberta
// becomes true only in the second one, which lets the caller tell a window that never got that far
// from one that gave no choice.
TResponsavel_Escolhido Procurar_Responsavel(QWidget *Dono, int ID_Grupo_Entidade, const QString &Titulo)
{
    TResponsavel_Escolhido escolhido;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Responsavel_Aprovacao"), Dono,
        [&](QWidget &busca) {
            if (!Titulo.isEmpty())
                busca.setWindowTitle(Titulo);
            // These property names are the whole contract with the window. setProperty accepts an
            // unknown name and merely stores a dynamic property, so a misspelling causes no error
            // and the value just goes unread.
            busca.setProperty("ID_Entidade", frmMain->Entidade_Atual);
            busca.setProperty("ID_Grupo_Entidade", ID_Grupo_Entidade);
        },
        [&](QWidget &busca) {
            escolhido.Aberta = true;
            // A missing property converts to 0 and a negative one is raised to 0, so -1 comes back
            // as ID 0 with an empty name. Callers need to test only for ID > 0.
            escolhido.ID = std::max(0, busca.property("Responsavel_Selecionado").toInt());
            if (escolhido.ID > 0)
                escolhido.Nome = busca.property("Nome_Responsavel").toString();
        });
    return escolhido;
}

void Carregar_Descricao_Entidade(int ID_Entidade, QLineEdit *Destino)
{
    // Clearing comes before the query so that, if the lookup throws, the field is left empty
    // instead of still showing the previous entity's description.
    Destino->clear();
    Destino->setText(vx::detail::descricaoEntidade(ID_Entidade));
}

// An entity without a parent gives 0 through IsNull, while an ID with no row gives an empty reply
// and throws; the two cases stay distinct for the caller.
int Retornar_Entidade_Pai(int ID_Entidade)
{
    return inteiro(Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(ID_Entidade_Pai, 0)  From CA_Entidade  Where ID_Entidade = ") + vx::sqlNumber(ID_Entidade)));
}

// ---- Companies and parameters ----

int Retornar_Terceiro_Empresa_Atual()
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select ID_Terceiro_Empresa_Atual  From PG_Empresa  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    // value(0) yields an empty text when no row came back, where at(0) would need one, so both an
    // unknown company and a blank column end as 0.
    return inteiroOuZero(linha.value(0));
}

QString Retornar_Razao_Social_Empresa_Atual()
{
    return Retornar_Razao_Social_Empresa(frmMain->Empresa_Atual);
}

QString Retornar_Razao_Social_Empresa(int ID_Empresa)
{
    return Select_Generico_Valor_Geral(QStringLiteral("Select Razao_Social_Empresa  From PG_Empresa  Where ID_Empresa = ")
                                       + vx::sqlNumber(ID_Empresa))
        .trimmed();
}

// Finds the third party that represents the company itself, by matching the company's CNPJ among
// the third parties registered under that same company. The ordering makes the lowest ID_Terceiro
// win when several share the CNPJ; none gives 0.
int Retornar_Terceiro_por_CNPJ_Empresa(int ID_Empresa)
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select T.ID_Terceiro  From PG_Terceiro T, PG_Empresa E  Where E.ID_Empresa = %1    and T.ID_Empresa = E.ID_Empresa"
                       "    and T.CNPJ_CPF = E.CNPJ_Empresa  Order By T.ID_Terceiro")
            .arg(ID_Empresa));
    return inteiroOuZero(linha.value(0));
}

// The code stays a text: a company with a null state gives "0", and an unknown company gives an
// empty text.
QString Retornar_Codigo_Estado_Empresa(int ID_Empresa)
{
    return Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(Codigo_Estado, 0)  From PG_Empresa  Where ID_Empresa = ") + vx::sqlNumber(ID_Empresa));
}

QString Retornar_CNPJ_Empresa(int ID_Empresa)
{
    return Select_Generico_Valor_Geral(QStringLiteral("Select CNPJ_Empresa  From PG_Empresa  Where ID_Empresa = ") + vx::sqlNumber(ID_Empresa));
}

// Takes the state from the third party linked to the current company, not from PG_Empresa's own
// Codigo_Estado as Retornar_Codigo_Estado_Empresa does. The state is joined on country and code
// together, and a company without that link gives an empty text.
QString Retornar_Sigla_Estado_Empresa_Atual()
{
    return Select_Generico_Valor_Geral(
               QStringLiteral("Select IsNull(ES.Sigla_Estado, '')  From PG_Empresa E, PG_Terceiro T, PG_Estado ES"
                              "  Where E.ID_Empresa = %1    and T.ID_Terceiro = E.ID_Terceiro_Empresa_Atual"
                              "    and ES.ID_Pais = T.ID_Pais    and ES.Codigo_Estado = T.Codigo_Estado")
                   .arg(frmMain->Empresa_Atual))
        .trimmed();
}

// The column is read without IsNull and converted by inteiro, so a blank reply throws here instead
// of giving 0. Callers must be ready for that when the company has no parameter row.
int Retornar_Centro_Custo_Geral()
{
    return inteiro(Select_Generico_Valor_Geral(
        QStringLiteral("Select ID_Centro_Custo_Geral  From CT_Parametro  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)));
}

// Unlike the parameter lookups around it, this one treats a blank reply as 0, so a company without
// a parameter row does not throw.
int Retornar_ID_Empresa_51(int ID_Empresa)
{
    return inteiroOuZero(Select_Generico_Valor_Geral(
        QStringLiteral("Select ID_Empresa_51  From PG_Parametro  Where ID_Empresa = ") + vx::sqlNumber(ID_Empresa)));
}

int Retornar_Responsavel_Diretoria(int ID_Empresa)
{
    return inteiro(Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(ID_RespSist_Diretoria, 0)  From PG_Parametro  Where ID_Empresa = ") + vx::sqlNumber(ID_Empresa)));
}

// The reply goes through a QVariant and back to text, so inteiro sees the variant's text form; a
// variant with no text form becomes an empty text and throws.
int Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento()
{
    const QVariant valor = Converter_Texto_em_Variant(Select_Generico_Valor_Geral(
        QStringLiteral("Select ID_Produto_ICMS_Devido_Ret_Benef  From PG_Parametro  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)));
    return inteiro(valor.toString());
}

// Builds "group - cost centre". In Transact-SQL a Convert to varchar without a length keeps 30
// characters, so the result has at most 30 + 3 + 30 = 63. The join is an inner one: a cost centre
// whose group does not exist gives an empty text.
QString Retornar_Descricao_Centro_Custo(int ID_Centro_Custo)
{
    return Select_Generico_Valor_Geral(
               QStringLiteral("Select Convert(varchar, G.Descr_Centro_Custo_Grupo) + ' - ' + Convert(varchar, C.Descricao_CC)"
                              "  From PG_Centro_Custo C, PG_Centro_Custo_Grupo G"
                              "  Where G.ID_Centro_Custo_Grupo = C.ID_Centro_Custo_Grupo    and C.ID_Centro_Custo = ")
               + vx::sqlNumber(ID_Centro_Custo))
        .trimmed();
}

// ---- Third parties ----

namespace {
// Reads one expression from a third party's row. The expression is inserted into the select as it
// stands, so it must be a fixed text from the code, as in the callers below, and must hold no "%1"
// or "%2", which the second arg call could replace.
QString colunaTerceiro(const QString &expressao, int idTerceiro)
{
    return Select_Generico_Valor_Geral(QStringLiteral("Select %1  From PG_Terceiro  Where ID_Terceiro = %2").arg(expressao).arg(idTerceiro));
}
} // namespace

QString Retornar_Razao_Social_Terceiro(int ID_Terceiro)
{
    return colunaTerceiro(QStringLiteral("Razao_Social"), ID_Terceiro).trimmed();
}

QString Retornar_Nome_Fantasia_Terceiro(int ID_Terceiro)
{
    return colunaTerceiro(QStringLiteral("Nome_Fantasia"), ID_Terceiro).trimmed();
}

// A null document comes back as "0", not as an empty text, so a test for emptiness only catches a
// third party that has no row.
QString Retornar_CNPJ_CPF_Terceiro(int ID_Terceiro)
{
    return colunaTerceiro(QStringLiteral("IsNull(CNPJ_CPF, 0)"), ID_Terceiro);
}

QString Retornar_Inscricao_Estadual_Terceiro(int ID_Terceiro)
{
    // Trimming comes after the punctuation is removed, so that blanks left exposed at either end
    // by the removal are dropped as well.
    return Remover_Pontuacao(colunaTerceiro(QStringLiteral("IsNull(Inscricao_Estadual, '')"), ID_Terceiro)).trimmed();
}

QString Retornar_Inscricao_Municipal_Terceiro(int ID_Terceiro)
{
    // Trimming first lets a padded "isento  " match the comparison, which ignores case. An exempt
    // third party then looks the same as one without a registration: both give an empty text.
    const QString valor = colunaTerceiro(QStringLiteral("IsNull(Inscricao_Municipal, '')"), ID_Terceiro).trimmed();
    return valor.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0 ? QString() : valor;
}

QString Retornar_Inscricao_SUFRAMA_Terceiro(int ID_Terceiro)
{
    return colunaTerceiro(QStringLiteral("IsNull(Nr_Inscricao_SUFRAMA, '')"), ID_Terceiro).trimmed();
}

QString Retornar_EMail_NFe_Terceiro(int ID_Terceiro)
{
    return colunaTerceiro(QStringLiteral("EMail_NFE"), ID_Terceiro).trimmed();
}

// A municipality is identified by country, state and number together, so all three are joined;
// matching on ID_Municipio alone could pick up a municipality of another state. A third party with
// no matching municipality gives an empty text.
QString Retornar_Codigo_Municipio_IBGE_Terceiro(int ID_Terceiro)
{
    return Select_Generico_Valor_Geral(
               QStringLiteral("Select M.Codigo_Municipio_IBGE  From PG_Terceiro T, PG_Municipio M"
                              "  Where M.ID_Pais = T.ID_Pais    and M.Codigo_Estado = T.Codigo_Estado"
                              "    and M.ID_Municipio = T.ID_Municipio    and T.ID_Terceiro = ")
               + vx::sqlNumber(ID_Terceiro))
        .trimmed();
}

// The server assembles the line, using the same three-part municipality key as above, so a third
// party without a matching municipality has no address at all. Under SQL Server's default rules
// one null part also makes the whole concatenation null.
QString Retornar_Endereco_Completo_Terceiro(int ID_Terceiro)
{
    return Select_Generico_Valor_Geral(
               QStringLiteral("Select LTrim(RTrim(T.Endereco)) + ', ' + Convert(varchar, T.Numero) + ' - ' + LTrim(RTrim(T.Bairro))"
                              " + ' - ' + LTrim(RTrim(M.Nome_Municipio)) + ' - CEP: ' + LTrim(RTrim(T.CEP))"
                              "  From PG_Terceiro T, PG_Municipio M"
                              "  Where M.ID_Pais = T.ID_Pais    and M.Codigo_Estado = T.Codigo_Estado"
                              "    and M.ID_Municipio = T.ID_Municipio    and T.ID_Terceiro = ")
               + vx::sqlNumber(ID_Terceiro))
        .trimmed();
}

// Derives the digit from where the third party stands relative to the third party linked to the
// current company. For "E" it is 1 within the state, 2 from another state and 3 from another
// country; for "S" it is 5, 6 and 7. A 0 means that no digit could be determined.
int Retornar_Primeiro_Digito_CFOP(int ID_Terceiro, const QString &Tipo)
{
    if (ID_Terceiro <= 0 || Tipo.isEmpty())
        return 0;
    // Both selects return the state first and the country second, and the comparisons below go by
    // position; changing the column order in one select only would compare a state with a country.
    const Vetor_Dinamico_Padrao terceiro = Select_Generico_Linha_Geral(
        QStringLiteral("Select Codigo_Estado, ID_Pais  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro));
    const Vetor_Dinamico_Padrao empresa = Select_Generico_Linha_Geral(
        QStringLiteral("Select T.Codigo_Estado, T.ID_Pais  From PG_Empresa E, PG_Terceiro T"
                       "  Where E.ID_Empresa = %1    and T.ID_Terceiro = E.ID_Terceiro_Empresa_Atual")
            .arg(frmMain->Empresa_Atual));
    // Without either row the operation's origin is unknown: no digit.
    if (terceiro.size() < 2 || empresa.size() < 2)
        return 0;
    // The comparison is exact, so a lower-case "e" or a padded "E " is neither kind and gives 0.
    const bool entrada = Tipo == QLatin1String("E");
    if (!entrada && Tipo != QLatin1String("S"))
        return 0;
    // The country must be compared before the state, because a state code only identifies a state
    // within its country. With state 10 in countries 1 and 2, testing the state alone would give 5
    // for an "S" operation that has to give 7.
    if (terceiro.at(1) != empresa.at(1))
        return entrada ? 3 : 7;
    if (terceiro.at(0) != empresa.at(0))
        return entrada ? 2 : 6;
    return entrada ? 1 : 5;
}

// ---- Fiscal registers ----

int Retornar_ID_Serie(int ID_Empresa, const QString &Identificador_Serie)
{
    // The two texts go into one arg call, which fills both places in a single pass. With chained
    // calls, an identifier containing "%2" would itself be taken for a placeholder.
    return inteiroOuZero(Select_Generico_Valor_Geral(
        QStringLiteral("Select ID_Serie  From PG_Serie  Where ID_Empresa = %1    and Identificador_Serie = %2")
            .arg(vx::sqlNumber(ID_Empresa), vx::sqlText(Identificador_Serie))));
}

namespace {
// A date of the wire ("yyyy-MM-dd" with or without a time); null stays null.
QDate dataDoServidor(const vx::Value &valor)
{
    // The first ten characters are exactly the date part, so a time after them is ignored. Text
    // that does not parse gives an invalid QDate, which callers see just as they see a null.
    if (valor.isNull())
        return {};
    return QDate::fromString(valor.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}
} // namespace

int Retornar_Serie_Vigente_na_Data(int ID_Empresa, const QDate &Data)
{
    // No end date is stored: each series ends at the start of the series with the next higher ID
    // in the same company, and the last one has a null end, meaning still open. The loop reads the
    // columns by position: ID, start, end.
    const QString sql =
        QStringLiteral("Select IsNull(A.ID_Serie, 0) as ID_Serie, A.Data_Inicio_Serie,"
                       "       (Select Top 1 B.Data_Inicio_Serie  From PG_Serie B"
                       "         Where B.ID_Empresa = A.ID_Empresa    and B.ID_Serie > A.ID_Serie  Order By B.ID_Serie) as Data_Fim_Serie"
                       "  From PG_Serie A  Where A.ID_Empresa = %1  Order By A.ID_Serie")
            .arg(ID_Empresa);
    const vx::OpenResult series = frmMain->Conexao()->open(QStringLiteral("Geral"), QStringLiteral("dspPG_Serie"), sql);
    qint64 resultado = 0;
    for (const vx::Row &linha : series.rows) {
        const QDate inicio = dataDoServidor(linha.at(1));
        const QDate fim = dataDoServidor(linha.at(2));
        // Both limits are inclusive, so the day a new series starts fits the old one too. Since
        // the rows come in ID order and the loop does not stop at a match, the newer one wins:
        // with series 1 from January 1 and series 2 from March 1, March 1 gives 2 and the day
        // before gives 1. A series without a start is skipped.
        if (inicio.isValid() && inicio <= Data && (!fim.isValid() || Data <= fim))
            resultado = linha.at(0).toInt();
    }
    return resultado > 0 ? static_cast<int>(resultado) : 0;
}

int Retornar_ID_Entrada_Saida_CFOP(const QString &Identificador_CFOP, const QString &Tipo_Entrada_Saida, int ID_Empresa)
{
    // A blank key cannot identify an operation, so it gives 0 without a trip to the server, the
    // same answer as when no row matches.
    if (Identificador_CFOP.trimmed().isEmpty() || Tipo_Entrada_Saida.trimmed().isEmpty())
        return 0;
    return inteiroOuZero(Select_Generico_Valor_Geral(
        QStringLiteral("Select ID_Entrada_Saida  From PG_Entrada_Saida  Where Identificador_CFOP = %1    and Tipo_Entrada_Saida = %2"
                       "    and ID_Empresa = %3")
            .arg(vx::sqlText(Identificador_CFOP), vx::sqlText(Tipo_Entrada_Saida), vx::sqlNumber(ID_Empresa))));
}

QString Retornar_Descricao_Tipo_Tributacao(int ID_Tipo_Tributacao)
{
    // IDs start at 1 for this lookup: zero or less means nothing was chosen and gives an empty
    // description without a query. The description lookups that follow keep the same rule.
    if (ID_Tipo_Tributacao <= 0)
        return {};
    return Select_Generico_Valor_Geral(
        QStringLiteral("Select Descricao_Tipo_Tributacao  From PG_Tipo_Tributacao  Where ID_Tipo_Tributacao = ") + vx::sqlNumber(ID_Tipo_Tributacao));
}

QString Retornar_Descricao_ICMS_CST(int ID_Tipo_Tributacao, const QString &Codigo_ICMS_CST)
{
    // The CST code is only meaningful together with the tax type, so both are required. It is sent
    // as text, which keeps leading zeros: "00" stays "00" in the comparison.
    if (ID_Tipo_Tributacao <= 0 || Codigo_ICMS_CST.trimmed().isEmpty())
        return {};
    return Select_Generico_Valor_Geral(
        QStringLiteral("Select Descricao_ICMS_CST  From PG_ICMS_CST  Where ID_Tipo_Tributacao = %1    and Codigo_ICMS_CST = %2")
            .arg(vx::sqlNumber(ID_Tipo_Tributacao), vx::sqlText(Codigo_ICMS_CST)));
}

QString Retornar_Descricao_PIS_COFINS_CST_Grupo(int ID_PIS_COFINS_CST_Grupo)
{
    if (ID_PIS_COFINS_CST_Grupo <= 0)
        return {};
    return Select_Generico_Valor_Geral(
        QStringLiteral("Select Descr_PIS_COFINS_CST_Grupo  From PG_PIS_COFINS_CST_Grupo  Where ID_PIS_COFINS_CST_Grupo = ")
        + vx::sqlNumber(ID_PIS_COFINS_CST_Grupo));
}

QString Retornar_Descricao_IPI_CST_Grupo(int ID_Tipo_Tributacao, int ID_IPI_CST_Grupo)
{
    if (ID_Tipo_Tributacao <= 0 || ID_IPI_CST_Grupo <= 0)
        return {};
    // Chained arg calls are fine for these two integers, since a formatted number can never
    // contain a placeholder for the next call to replace.
    return Select_Generico_Valor_Geral(
        QStringLiteral("Select Descricao_IPI_CST_Grupo  From PG_IPI_CST_Grupo  Where ID_Tipo_Tributacao = %1    and ID_IPI_CST_Grupo = %2")
            .arg(ID_Tipo_Tributacao)
            .arg(ID_IPI_CST_Grupo));
}

// Looks up the rate for the route from the supplier's country and state to those of the company
// that owns the receipt, which need not be the current one. A null rate gives 0, but a route with
// no rate row leaves the reply blank for numero.
vx::Decimal Retornar_Aliquota_ICMS_do_Recebimento(int ID_Recebimento)
{
    return numero(Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(A.Aliquota_ICMS, 0)"
                       "  From CO_Recebimento R, PG_Terceiro T, PG_Empresa E, PG_ICMS_Est_Orig_Est_Dest A"
                       "  Where R.ID_Recebimento = %1    and T.ID_Terceiro = R.ID_Fornecedor    and E.ID_Empresa = R.ID_Empresa"
                       "    and A.ID_Pais_Origem = T.ID_Pais    and A.Codigo_Estado_Origem = T.Codigo_Estado"
                       "    and A.ID_Pais_Destino = E.ID_Pais    and A.Codigo_Estado_Destino = E.Codigo_Estado")
            .arg(ID_Recebimento)));
}

// ---- Products, lots and quality ----

int Retornar_Grupo_Produto(int ID_Produto)
{
    // A product has no group of its own here; it is reached through the product's type, so moving
    // a type to another group changes the answer for every product of that type. An unknown
    // product throws.
    return inteiro(Select_Generico_Valor_Geral(
        QStringLiteral("Select B.ID_Grupo_Produto  From CE_Produto A, CE_Tipo_Produto B"
                       "  Where B.ID_Tipo_Produto = A.ID_Tipo_Produto    and A.ID_Produto = ")
        + vx::sqlNumber(ID_Produto)));
}

// The subgroup is optional, so a type without one gives 0, while an unknown product still throws.
int Retornar_SubGrupo_Produto(int ID_Produto)
{
    return inteiro(Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(B.ID_SubGrupo_Produto, 0)  From CE_Produto A, CE_Tipo_Produto B"
                       "  Where B.ID_Tipo_Produto = A.ID_Tipo_Produto    and A.ID_Produto = ")
        + vx::sqlNumber(ID_Produto)));
}

QString Retornar_Sigla_Tipo_Protetivo(int ID_Tipo_Protetivo)
{
    return Select_Generico_Valor_SCE(
        QStringLiteral("Select Sigla_Tipo_Protetivo  From CE_Tipo_Protetivo  Where ID_Tipo_Protetivo = ") + vx::sqlNumber(ID_Tipo_Protetivo));
}

// A quality can belong to several subgroups, and so to several groups. Taking the one with the
// lowest subgroup ID keeps the answer the same from call to call; a quality in no subgroup gives
// 0.
int Retornar_Grupo_Qualidade_Material(int ID_Qualidade_Material)
{
    return inteiroOuZero(Select_Generico_Valor_Geral(
        QStringLiteral("Select Top 1 S.ID_Qualidade_Material_Grupo"
                       "  From CQ_Qualidade_Material_SubGrupo S, CQ_Qualidade_Material_SubGrupo_Material M"
                       "  Where M.ID_Qualidade_Material_SubGrupo = S.ID_Qualidade_Material_SubGrupo    and M.ID_Qualidade_Material = %1"
                       "  Order By S.ID_Qualidade_Material_SubGrupo")
            .arg(ID_Qualidade_Material)));
}

// Company, series and number together identify a lot, so all three filter the select. A lot whose
// owner has no third-party row gives an empty name.
QString Retornar_Nome_Fantasia_Proprietario_Lote(int ID_Empresa, const QString &Serie_Lote, int ID_Lote)
{
    return Select_Generico_Valor_SCO(
               QStringLiteral("Select T.Nome_Fantasia  From CE_Lote L, PG_Terceiro T"
                              "  Where T.ID_Terceiro = L.Proprietario_Lote    and L.ID_Empresa = %1    and L.Serie_Lote = %2"
                              "    and L.ID_Lote = %3")
                   .arg(vx::sqlNumber(ID_Empresa), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote)))
        .trimmed();
}

// Goes from the receipt item to its lot by the series and number noted on the item, completing the
// lot key with the current company. The receipt should therefore belong to that company; when no
// lot is found the empty reply throws.
int Retornar_Proprietario_Lote_Recebimento(int ID_Recebimento, int ID_Recebimento_Item)
{
    return inteiro(Select_Generico_Valor_SCO(
        QStringLiteral("Select L.Proprietario_Lote  From CO_Recebimento_Item I, CE_Lote L"
                       "  Where I.ID_Recebimento = %1    and I.ID_Recebimento_Item = %2    and L.ID_Empresa = %3"
                       "    and L.Serie_Lote = I.Controle_Lote_Serie_Lote    and L.ID_Lote = I.Controle_Lote_ID_Lote")
            .arg(ID_Recebimento)
            .arg(ID_Recebimento_Item)
            .arg(frmMain->Empresa_Atual)));
}

QString Retornar_Lote_Fornecedor_do_Lote_Pai(int ID_Empresa, const QString &Lote)
{
    if (ID_Empresa <= 0 || Lote.trimmed().isEmpty())
        return {};
    // The number must read as an integer: it enters the select as a number, never as text.
    bool numeroValido = false;
    // The first character is the series and the next six are the number: "A000123" gives series
    // "A" and lot 123. With only the series letter, toInt gets an empty text, fails, and the
    // function returns an empty text.
    const int idLote = Lote.mid(1, 6).trimmed().toInt(&numeroValido);
    if (!numeroValido)
        return {};
    // Joins CE_Lote to itself, from the lot to its first parent, within one company. A lot without
    // a parent returns no row, which the size check below turns into an empty text.
    const Vetor_Dinamico_Padrao pai = Select_Generico_Linha_SCE(
        QStringLiteral("Select P.Proprietario_Lote, P.Numero_Lote_Fornecedor, P.Volume_da_Usina_Mat_Terceiros"
                       "  From CE_Lote L, CE_Lote P"
                       "  Where L.ID_Empresa = %1    and L.Serie_Lote = %2    and L.ID_Lote = %3"
                       "    and P.ID_Empresa = L.ID_Empresa    and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote"
                       "    and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote")
            .arg(vx::sqlNumber(ID_Empresa), vx::sqlText(Lote.left(1)), vx::sqlNumber(idLote)));
    if (pai.size() < 3)
        return {};
    // The parent's owner decides which column holds the supplier's reference: the supplier lot
    // number when it is the current company's third party, the mill volume otherwise. A blank
    // owner counts as 0. The comparison uses frmMain's company even if ID_Empresa is another one.
    if (inteiroOuZero(pai.at(0)) == Retornar_Terceiro_Empresa_Atual())
        return pai.at(1);
    return pai.at(2);
}

QString Retornar_Semana_Ano_Primeiro_Movimento_Lote(const QString &Serie_Lote, int ID_Lote)
{
    return Semana_Ano_da_Data_Movimento(
        Select_Generico_Valor_SCE(Sentenca_Primeiro_Movimento_Lote(frmMain->Empresa_Atual, Serie_Lote, ID_Lote)));
}

// Min over no rows is null, which IsNull turns into 0. On a SQL Server datetime column that 0
// reads as the first day of 1900, so a lot without movements still answers with a date;
// Semana_Ano_da_Data_Movimento discards it.
QString Sentenca_Primeiro_Movimento_Lote(int ID_Empresa, const QString &Serie_Lote, int ID_Lote)
{
    return QStringLiteral("Select IsNull(Min(Data_Movto_Lote), 0)  From CE_Movimento_Lote"
                          "  Where ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3")
        .arg(vx::sqlNumber(ID_Empresa), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote));
}

QString Semana_Ano_da_Data_Movimento(const QString &Data_Movto_Lote)
{
    if (Data_Movto_Lote.trimmed().isEmpty())
        return {};
    const QDate data = vx::strToDateTime(Data_Movto_Lote).date();
    // Dates up to the end of 1950 stand for "no movement", which covers the 1900 base date from
    // the select above. An invalid QDate sorts before every valid one, so the first test catches
    // it too.
    if (data <= vx::zeroDate() || data.year() <= 1950)
        return {};
    return QStringLiteral("%1/%2").arg(Retornar_Semana_do_Ano(data)).arg(data.year());
}

// ---- Orders, production, contracts and gate ----

int Retornar_Cliente_Pedido_Venda(int ID_Pedido_Venda)
{
    // Without an order the client is 0, but a positive ID that has no row gives an empty reply and
    // throws, so 0 never stands for a missing order.
    if (ID_Pedido_Venda <= 0)
        return 0;
    return inteiro(Select_Generico_Valor_Geral(
        QStringLiteral("Select ID_Terceiro  From VD_Pedido  Where ID_Pedido_Venda = ") + vx::sqlNumber(ID_Pedido_Venda)));
}

// An item can have several deliveries, so the date is part of the key, and this is the quantity of
// that one delivery, not the item's total.
vx::Decimal Retornar_Quantidade_Pedida_Item_PV(int ID_Pedido_Venda, int ID_Pedido_Venda_Item, const QDate &Data_Entrega_Item_PV)
{
    const QString valor = Select_Generico_Valor_Geral(
        QStringLiteral("Select Quantidade_Pedida_Item_PV  From VD_Pedido_Item_Entrega"
                       "  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2    and Data_Entrega_Item_PV = %3")
            .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item), vx::sqlDate(Data_Entrega_Item_PV)));
    // Only the exact text "0" takes this shortcut; a zero written with decimals still goes through
    // numero and the workstation's number format.
    if (valor == QLatin1String("0"))
        return 0;
    return numero(valor);
}

vx::Decimal Retornar_Quantidade_Processo_Lote_Pai(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc)
{
    return numero(Select_Generico_Valor_SPR(
        QStringLiteral("Select Qtde_Processo_Prod_Lote_Pai  From PR_Ordem_Producao_Processo"
                       "  Where ID_Ordem_Producao = %1    and ID_Ordem_Producao_Proc = %2")
            .arg(ID_Ordem_Producao)
            .arg(ID_Ordem_Producao_Proc)));
}

// The limit set on the process wins over the one on its resource: 3 with a resource at 5 gives 3,
// and 0 with a resource at 5 gives 5. A null on the process also falls to the resource, since a
// comparison with null is not true. The left join keeps a process without a resource, which then
// gives 0.
vx::Decimal Retornar_Perc_Maximo_Geracao_SubProduto(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc)
{
    return numero(Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(Case When P.Perc_Maximo_Geracao_SubProduto > 0 Then P.Perc_Maximo_Geracao_SubProduto"
                       "                   Else R.Perc_Maximo_Geracao_SubProduto End, 0)"
                       "  From PR_Ordem_Producao_Processo P  Left Join PR_Recurso R On R.ID_Recurso = P.ID_Recurso"
                       "  Where P.ID_Ordem_Producao = %1    and P.ID_Ordem_Producao_Proc = %2")
            .arg(ID_Ordem_Producao)
            .arg(ID_Ordem_Producao_Proc)));
}

int Retornar_Status_Contrato(int ID_Contrato)
{
    return inteiro(Select_Generico_Valor_SCO(
        QStringLiteral("Select IsNull(ID_Status_Contrato, 0)  From CO_Contrato  Where ID_Contrato = ") + vx::sqlNumber(ID_Contrato)));
}

// Reaches the carrier through the truck of the gate record. The left join keeps a record without a
// truck, so it gives 0 just as a truck without a carrier does; only an unknown record throws.
int Retornar_Transportadora_Entrada_Saida(int ID_PT_Entrada_Saida)
{
    return inteiro(Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(C.ID_Transportadora, 0)"
                       "  From PT_Entrada_Saida E  Left Join PG_Caminhao C On C.ID_Caminhao = E.ID_Caminhao"
                       "  Where E.ID_PT_Entrada_Saida = ")
        + vx::sqlNumber(ID_PT_Entrada_Saida)));
}

// Works like Procurar_Responsavel but carries no flag for whether the window opened: if the second
// callback does not run, the caller gets the default-constructed choice. The result is captured by
// reference, so the callback must run before open returns.
Qualidade_Escolhida Procurar_Qualidade_do_Grupo(QWidget *Dono, int ID_Grupo_Produto)
{
    Qualidade_Escolhida escolha;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), Dono,
        [ID_Grupo_Produto](QWidget &arvore) {
            arvore.setProperty("Nao_Permitir_Selecao_de_Grupo", true);
            arvore.setProperty("ID_Grupo_Produto", ID_Grupo_Produto);
        },
        [&escolha](QWidget &arvore) {
            // Both values are taken as the window left them, with no lower bound on the ID; a
            // property the window never set reads as 0 or as an empty text.
            escolha.ID_Qualidade_Material = arvore.property("ID_Qualidade_Material").toInt();
            escolha.Descricao = arvore.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString();
        });
    return escolha;
}
