/*
 * Turns the criteria typed in a search dialog into one select over FI_Titulo and hands it back as
 * text. Showing the window runs FormShow, which resets the picked ids and the result and loads the
 * lists. The search buttons then store ids in private members, next to read-only fields that
 * merely display names. btnFiltrarClick validates, appends one condition per filled criterion,
 * stores the text and accepts; done() copies it to a property for the opener. Queries sent from
 * here serve the lists, the names shown and the CNPJ/CPF lookup.
 */
#include "client/finance/UfrmProcuraFI_Titulo.h"

#include "client/finance/Listas_de_Consulta.h"
#include "client/finance/Numero_Titulo.h"
#include "client/finance/UfrmProcura_Conta_Arvore.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QToolButton>

namespace {

// The format affects what is shown, not the value held, which is why validation and the select
// both round to two decimals before using it.
vx::DBCalcEdit *Valor(vx::FormBuilder &linha, const QString &rotulo, const QString &nome)
{
    auto *e = linha.field(rotulo, nome, new vx::DBCalcEdit);
    e->setDisplayFormat(QStringLiteral("#,##0.00"));
    return e;
}

// Blanks alone count as empty. btnFiltrarClick trims the text it compares in the same way, so a
// field holding just spaces adds no condition.
bool Vazio(const QLineEdit *e)
{
    return e->text().trimmed().isEmpty();
}

// A date field that is blank holds an invalid date; this test keeps such a date out of vx::sqlDate
// and QDateTime when the select is built.
bool Sem_Data(const vx::DBDateEdit *d)
{
    return !d->date().isValid();
}

} // namespace

// Builds the form row by row and wires the handlers. The lookup lists are tied to their datasets
// here but stay unfilled until FormShow opens them, so nothing in the constructor may rely on
// their rows.
TfrmProcuraFI_Titulo::TfrmProcuraFI_Titulo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcuraFI_Titulo"));
    setWindowTitle(QStringLiteral("Procura de Títulos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Bound once here because Retornar_Terceiros_do_Mesmo_CNPJ_CPF reopens this dataset with
    // nothing but a new select. The list datasets get their provider names in the Abrir_Tabela
    // calls instead.
    cdsTerceiros.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"));

    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtTitulo = l1.field<QLineEdit>(QStringLiteral("Título"), QStringLiteral("edtTitulo"));
    edtTitulo->setMaxLength(8);
    edtParcela = l1.field<QLineEdit>(QStringLiteral("Parcela"), QStringLiteral("edtParcela"));
    edtParcela->setMaxLength(2);
    checkFiliais = l1.add<QCheckBox>(QStringLiteral("checkFiliais"));
    checkFiliais->setText(QStringLiteral("Todas as Filiais"));
    // The wide search is the default: unless the user unticks it, the select covers the company's
    // group and the third parties' other registrations. The box does not count as a criterion in
    // Validar_Criterios_de_Selecao.
    checkFiliais->setChecked(true);
    l1.stretch();
    auto l2 = form.row();
    dteEmissao_Inicial = l2.field(QStringLiteral("Data Emissão"), QStringLiteral("dteEmissao_Inicial"), new vx::DBDateEdit);
    dteEmissao_Final = l2.field(QStringLiteral("até"), QStringLiteral("dteEmissao_Final"), new vx::DBDateEdit);
    dteVencto_Inicial = l2.field(QStringLiteral("Data Vencimento"), QStringLiteral("dteVencto_Inicial"), new vx::DBDateEdit);
    dteVencto_Final = l2.field(QStringLiteral("até "), QStringLiteral("dteVencto_Final"), new vx::DBDateEdit);
    l2.stretch();
    auto l3 = form.row();
    cboStatus = Lista_de_Codigos(l3, QStringLiteral("Status"), QStringLiteral("cboStatus"), cdsFI_Status_Titulo, QStringLiteral("ID_Status_Titulo"),
                      QStringLiteral("Descr_Status_Titulo"));
    dblkpFI_Especie_Titulo = Lista_de_Codigos(l3, QStringLiteral("Espécie"), QStringLiteral("dblkpFI_Especie_Titulo"), cdsFI_Especie_Titulo,
                                   QStringLiteral("ID_Especie_Titulo"), QStringLiteral("Descr_Especie_Titulo"));
    l3.stretch();
    auto l4 = form.row();
    calVl_Inicial = Valor(l4, QStringLiteral("Vlr. Inicial do Título"), QStringLiteral("calVl_Inicial"));
    calVl_Final = Valor(l4, QStringLiteral("Vlr. Final do Título"), QStringLiteral("calVl_Final"));
    calSaldo_Inicial = Valor(l4, QStringLiteral("Saldo Inicial"), QStringLiteral("calSaldo_Inicial"));
    calSaldo_Final = Valor(l4, QStringLiteral("Saldo Final"), QStringLiteral("calSaldo_Final"));
    l4.stretch();
    auto l5 = form.row();
    dblkp_ID_Pais = Lista_de_Codigos(l5, QStringLiteral("País"), QStringLiteral("dblkp_ID_Pais"), cdsPG_Pais, QStringLiteral("ID_Pais"), QStringLiteral("Nome_Pais"));
    dblkp_Codigo_Estado = Lista_de_Codigos(l5, QStringLiteral("Estado"), QStringLiteral("dblkp_Codigo_Estado"), cdsPG_Estado, QStringLiteral("Codigo_Estado"),
                                QStringLiteral("Sigla_Estado"));
    edtMunicipio = l5.field<QLineEdit>(QStringLiteral("Município"), QStringLiteral("edtMunicipio"));
    l5.stretch();
    auto l6 = form.row();
    edtTerceiro = l6.readOnlyText(QStringLiteral("edtTerceiro"), QStringLiteral("Terceiro"));
    btnTerceiro = l6.searchButton(QStringLiteral("btnTerceiro"), QStringLiteral("Terceiro"), [this] { btnTerceiroClick(); });
    edtTerceiro_Cobranca = l6.readOnlyText(QStringLiteral("edtTerceiro_Cobranca"), QStringLiteral("Terceiro de Cobrança"));
    btnTerceiro_Cobranca =
        l6.searchButton(QStringLiteral("btnTerceiro_Cobranca"), QStringLiteral("Terceiro de Cobrança"), [this] { btnTerceiro_CobrancaClick(); });
    l6.stretch();
    auto l7 = form.row();
    edtSerie = l7.field<QLineEdit>(QStringLiteral("Série"), QStringLiteral("edtSerie"));
    edtNumero_Documento = l7.field<QLineEdit>(QStringLiteral("Nº Documento"), QStringLiteral("edtNumero_Documento"));
    // At most nine digits can be typed, so the later toLongLong() cannot overflow or meet letters.
    // Zero digits are accepted too, which lets the user empty the field again.
    edtNumero_Documento->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edtNumero_Documento));
    edtNumero_Bancario = l7.field<QLineEdit>(QStringLiteral("Nº Bancário"), QStringLiteral("edtNumero_Bancario"));
    l7.stretch();
    auto l8 = form.row();
    edtGrupo = l8.readOnlyText(QStringLiteral("edtGrupo"), QStringLiteral("Grupo"));
    edtDescricao_da_Conta = l8.readOnlyText(QStringLiteral("edtDescricao_da_Conta"), QStringLiteral("Conta"));
    btnProcura_Conta = l8.searchButton(QStringLiteral("btnProcura_Conta"), QStringLiteral("Conta"), [this] { btnProcura_ContaClick(); });
    l8.stretch();
    auto acoes = form.row();
    acoes.stretch();
    btnFiltrar = acoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);

    // The select compares number and parcel with "=", so the text these two calls leave in the
    // fields is what gets matched, character for character.
    vx::onExit(edtTitulo, [this] { Completar_Numero_do_Titulo(edtTitulo); });
    vx::onExit(edtParcela, [this] { Completar_Parcela_do_Titulo(edtParcela); });
    dblkp_ID_Pais->onChange = [this] { dblkp_ID_PaisChange(); };
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. Running FormShow then would drop the account and third parties already picked while
// their names stayed on screen.
void TfrmProcuraFI_Titulo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// Clears the picked ids and the result first, so a window closed without filtering returns an
// empty text. The lists are then opened with the same exclusions the select applies, so the user
// is not offered a species or status that could match nothing.
void TfrmProcuraFI_Titulo::FormShow()
{
    ID_Conta_Procura = 0;
    ID_Terceiro_Procura = 0;
    ID_Terceiro_Cobranca = 0;
    Sentenca_SQL_Filtro.clear();
    // Goes straight into "not in (...)", so it has to be a non-empty, comma-separated list; "0" is
    // the value btnFiltrarClick treats as nothing excluded.
    const QString excluidas = Especies_Excluidas_do_Usuario();
    Abrir_Tabela(cdsFI_Especie_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Titulo"),
                 QStringLiteral("Select *  From FI_Especie_Titulo  Where ID_Especie_Titulo not in (%1)  Order By Descr_Especie_Titulo").arg(excluidas));
    Abrir_Tabela(cdsFI_Status_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Status_Titulo"),
                 QStringLiteral("Select *  From FI_Status_Titulo  Where ID_Status_Titulo <> %1")
                     .arg(vx::sqlNumber(vx::domain::Status_Titulo::Em_Movimento)));
    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"), QStringLiteral("Select *  From PG_Pais  Order By Nome_Pais"));
    Abrir_Estados();
    edtTitulo->setFocus();
}

void TfrmProcuraFI_Titulo::Abrir_Estados()
{
    Abrir_Estados_do_Pais(cdsPG_Estado, dblkp_ID_Pais);
}

// The state is cleared before its list is reopened. Otherwise the code chosen under the former
// country would stay as the key value and still end up in the select.
void TfrmProcuraFI_Titulo::dblkp_ID_PaisChange()
{
    dblkp_Codigo_Estado->setKeyValue(vx::Value());
    Abrir_Estados();
}

// Shared by both third-party buttons. ID is a reference to the member that btnFiltrarClick reads,
// so the choice takes effect at once. Closing the search without a choice gives 0, which clears
// the id and the name together; as the name field is read-only, this is how the user removes the
// criterion.
void TfrmProcuraFI_Titulo::Escolher_Terceiro(int &ID, QLineEdit *Nome)
{
    int terceiro = 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Terceiro_Grid"), this, {},
                                        [&](QWidget &w) { terceiro = w.property("ID_Terceiro_Selecionado").toInt(); });
    if (terceiro < 1) {
        ID = 0;
        Nome->clear();
        return;
    }
    ID = terceiro;
    Nome->setText(Select_Generico_Valor_SFI(QStringLiteral("Select Razao_Social  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(terceiro))
                      .trimmed());
}

void TfrmProcuraFI_Titulo::btnTerceiroClick()
{
    Escolher_Terceiro(ID_Terceiro_Procura, edtTerceiro);
}

void TfrmProcuraFI_Titulo::btnTerceiro_CobrancaClick()
{
    Escolher_Terceiro(ID_Terceiro_Cobranca, edtTerceiro_Cobranca);
}

// Picks the account in two steps: the search window returns a select, and the tree opened on that
// select returns the id. Leaving the first window without filtering keeps the current account,
// whereas closing the tree without a pick sets it to 0 and so removes the criterion.
void TfrmProcuraFI_Titulo::btnProcura_ContaClick()
{
    QString filtro;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcuraFI_Conta"), this, [](QWidget &w) { w.setProperty("Buscar_Informacoes_Grupo_de_Conta", true); },
        [&](QWidget &w) { filtro = w.property("sSQL_Filtro").toString(); });
    if (!filtro.trimmed().isEmpty())
        ID_Conta_Procura = Escolher_Conta_na_Arvore(this, filtro).value_or(0);
    Carregar_Descricoes_da_Conta();
}

// Reads the names for the id held now, within the current company. When no row comes back, as
// after a cleared pick, value() yields empty texts and both fields go blank instead of keeping the
// former names.
void TfrmProcuraFI_Titulo::Carregar_Descricoes_da_Conta()
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select A.Descr_Conta, B.Descr_Conta_Grupo  From FI_Conta A, FI_Conta_Grupo B  Where A.ID_Conta_Grupo = B.ID_Conta_Grupo"
                       "    and A.ID_Empresa = %1    and A.ID_Conta = %2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Conta_Procura)));
    edtDescricao_da_Conta->setText(linha.value(0).trimmed());
    edtGrupo->setText(linha.value(1).trimmed());
}

// Requires at least one criterion, then checks that the two ranges are in order. The three picked
// ids are tested directly, since their fields are mere display. On failure it tells the user and
// returns false, which leaves the window open.
bool TfrmProcuraFI_Titulo::Validar_Criterios_de_Selecao()
{
    const bool textos_vazios = Vazio(edtTitulo) && Vazio(edtParcela) && Vazio(edtNumero_Documento) && Vazio(edtSerie) && Vazio(edtMunicipio)
                               && Vazio(edtNumero_Bancario);
    const bool datas_vazias = Sem_Data(dteEmissao_Inicial) && Sem_Data(dteEmissao_Final) && Sem_Data(dteVencto_Inicial) && Sem_Data(dteVencto_Final);
    const bool listas_vazias = cboStatus->isEmptyValue() && dblkpFI_Especie_Titulo->isEmptyValue() && dblkp_ID_Pais->isEmptyValue()
                               && dblkp_Codigo_Estado->isEmptyValue();
    const bool valores_vazios = calVl_Inicial->value().isZero() && calVl_Final->value().isZero() && calSaldo_Inicial->value().isZero()
                                && calSaldo_Final->value().isZero();
    if (textos_vazios && datas_vazias && listas_vazias && valores_vazios && ID_Conta_Procura == 0 && ID_Terceiro_Procura == 0
        && ID_Terceiro_Cobranca == 0) {
        vx::information(QStringLiteral("Por Favor informar algum Critério de Seleção !!!"));
        return false;
    }
    // A field left blank counts as zero here. A minimum of 100.00 therefore needs a maximum of at
    // least 100.00, while a maximum of 100.00 alone passes because 0 is not greater. The balance
    // range below follows the same rule.
    if (calVl_Inicial->value().round(2) > calVl_Final->value().round(2)) {
        vx::information(QStringLiteral("O Valor Inicial não pode ser maior que o Valor Final !!!"));
        calVl_Inicial->setFocus();
        return false;
    }
    if (calSaldo_Inicial->value().round(2) > calSaldo_Final->value().round(2)) {
        vx::information(QStringLiteral("O Saldo Inicial não pode ser maior que o Saldo Final !!!"));
        calSaldo_Inicial->setFocus();
        return false;
    }
    return true;
}

// Joins PG_Terceiro to itself on CNPJ_CPF, so the given id is normally in its own result: if 12
// and 40 share a number, either one gives "12, 40". A null number equals nothing in SQL, not even
// itself, and yields no rows; the fallback then avoids an invalid "in ()". The dataset is reused
// by the next call, so the ids are copied out as text.
QString TfrmProcuraFI_Titulo::Retornar_Terceiros_do_Mesmo_CNPJ_CPF(int ID_Terceiro)
{
    Reabrir_Tabela(cdsTerceiros, QStringLiteral("Select A.ID_Terceiro  From PG_Terceiro A, PG_Terceiro B  Where A.CNPJ_CPF = B.CNPJ_CPF"
                                                "    and B.ID_Terceiro = %1  Order By A.ID_Terceiro")
                                     .arg(vx::sqlNumber(ID_Terceiro)));
    QStringList ids;
    for (cdsTerceiros.first(); !cdsTerceiros.eof(); cdsTerceiros.next())
        ids << QString::number(cdsTerceiros.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
    // A registration without CNPJ/CPF still stands for itself.
    return ids.isEmpty() ? vx::sqlNumber(ID_Terceiro) : ids.join(QStringLiteral(", "));
}

// Coluna is placed in the SQL as it stands and must be a column name fixed in the code, not user
// input. For id 12 the result is "  and A.ID_Terceiro in (12, 40)" with the box ticked, or "  and
// A.ID_Terceiro = 12" without it. The leading blanks let it be appended directly.
QString TfrmProcuraFI_Titulo::Condicao_Terceiro(const QString &Coluna, int ID)
{
    if (checkFiliais->isChecked())
        return QStringLiteral("  and A.%1 in (%2)").arg(Coluna, Retornar_Terceiros_do_Mesmo_CNPJ_CPF(ID));
    return QStringLiteral("  and A.%1 = %2").arg(Coluna, vx::sqlNumber(ID));
}

// The base select already has a Where, so each criterion can be appended as "  and ..." in
// whatever combination is filled. The text grows in a local variable, so a failed validation or an
// interrupted build leaves Sentenca_SQL_Filtro untouched.
void TfrmProcuraFI_Titulo::btnFiltrarClick()
{
    if (!Validar_Criterios_de_Selecao())
        return;
    QString sql = QStringLiteral("Select A.*  From FI_Titulo A  Where A.ID_Status_Titulo <> %1")
                      .arg(vx::sqlNumber(vx::domain::Status_Titulo::Em_Movimento));
    // Applied even when the user picks no species, so titles of excluded species stay out of the
    // general list. With "0" there is nothing to exclude and the condition is skipped.
    if (const QString excluidas = Especies_Excluidas_do_Usuario(); excluidas != QLatin1String("0"))
        sql += QStringLiteral("  and A.ID_Especie_Titulo not in (%1)").arg(excluidas);
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The inner select finds the group of the current company and the outer one lists the
    // companies of that group. Unticked, the titles are limited to the current company.
    if (checkFiliais->isChecked())
        sql += QStringLiteral("  and A.ID_Empresa in (Select G.ID_Empresa From PG_Empresa G Where G.ID_Empresa_Grupo ="
                              " (Select E.ID_Empresa_Grupo From PG_Empresa E Where E.ID_Empresa = %1))")
                   .arg(empresa);
    else
        sql += QStringLiteral("  and A.ID_Empresa = ") + empresa;
    if (!Vazio(edtTitulo))
        sql += QStringLiteral("  and A.FI_Numero_Titulo = ") + vx::sqlText(edtTitulo->text().trimmed());
    if (!Vazio(edtParcela))
        sql += QStringLiteral("  and A.FI_Parcela_Titulo = ") + vx::sqlText(edtParcela->text().trimmed());
    // Issue and due dates share one loop. Either end may be given alone, which leaves the period
    // open on the other side. The upper bound carries 23:59:59 so that a title stamped 15:00 on
    // the last day still matches.
    const std::tuple<vx::DBDateEdit *, vx::DBDateEdit *, const char *> periodos[] = {{dteEmissao_Inicial, dteEmissao_Final, "Data_Emissao"},
                                                                                      {dteVencto_Inicial, dteVencto_Final, "Data_Vencimento"}};
    for (const auto &[inicial, final, coluna] : periodos) {
        if (!Sem_Data(inicial))
            sql += QStringLiteral("  and A.%1 >= %2").arg(QLatin1String(coluna), vx::sqlDate(inicial->date()));
        // The whole last day.
        if (!Sem_Data(final))
            sql += QStringLiteral("  and A.%1 <= %2").arg(QLatin1String(coluna), vx::sqlDateTime(QDateTime(final->date(), QTime(23, 59, 59))));
    }
    if (ID_Conta_Procura > 0)
        sql += QStringLiteral("  and A.ID_Conta = ") + vx::sqlNumber(ID_Conta_Procura);
    if (ID_Terceiro_Procura > 0)
        sql += Condicao_Terceiro(QStringLiteral("ID_Terceiro"), ID_Terceiro_Procura);
    if (ID_Terceiro_Cobranca > 0)
        sql += Condicao_Terceiro(QStringLiteral("ID_Terceiro_Cobranca"), ID_Terceiro_Cobranca);
    if (!cboStatus->isEmptyValue())
        sql += QStringLiteral("  and A.ID_Status_Titulo = ") + vx::sqlNumber(cboStatus->keyValue().toInt());
    if (!dblkpFI_Especie_Titulo->isEmptyValue())
        sql += QStringLiteral("  and A.ID_Especie_Titulo = ") + vx::sqlNumber(dblkpFI_Especie_Titulo->keyValue().toInt());
    if (!Vazio(edtSerie))
        sql += QStringLiteral("  and A.Serie_Documento = ") + vx::sqlText(edtSerie->text().trimmed());
    // Compared as a number, so leading zeros do not matter: "007" looks for 7.
    if (!Vazio(edtNumero_Documento))
        sql += QStringLiteral("  and A.Numero_Documento = ") + vx::sqlNumber(edtNumero_Documento->text().trimmed().toLongLong());
    // Each bound stands alone and is added when it is above zero after rounding. Zero means no
    // limit, so a final balance of 0.00 does not select titles without a balance.
    const std::tuple<vx::DBCalcEdit *, const char *, const char *> faixas[] = {{calVl_Inicial, "Titulo_Valor", ">="},
                                                                                {calVl_Final, "Titulo_Valor", "<="},
                                                                                {calSaldo_Inicial, "Titulo_Saldo", ">="},
                                                                                {calSaldo_Final, "Titulo_Saldo", "<="}};
    for (const auto &[edit, coluna, operador] : faixas)
        if (edit->value().round(2).sign() > 0)
            sql += QStringLiteral("  and A.%1 %2 %3").arg(QLatin1String(coluna), QLatin1String(operador), vx::sqlNumber(edit->value().round(2)));
    // The name is stored in PG_Municipio, reached from the third party by country, state and
    // municipality codes together. The place criteria look at the title's ID_Terceiro, not at
    // ID_Terceiro_Cobranca.
    if (!Vazio(edtMunicipio))
        sql += QStringLiteral("  and A.ID_Terceiro in (Select T.ID_Terceiro From PG_Terceiro T, PG_Municipio M  Where M.ID_Pais = T.ID_Pais"
                              "    and M.Codigo_Estado = T.Codigo_Estado    and M.ID_Municipio = T.ID_Municipio    and M.Nome_Municipio like %1)")
                   .arg(vx::padraoLike(edtMunicipio->text().trimmed()));
    // Country and state are separate tests on the same ID_Terceiro; when both are filled, the
    // third party must satisfy both.
    if (!dblkp_ID_Pais->isEmptyValue())
        sql += QStringLiteral("  and A.ID_Terceiro in (Select P.ID_Terceiro From PG_Terceiro P Where P.ID_Pais = %1)")
                   .arg(vx::sqlNumber(dblkp_ID_Pais->keyValue().toInt()));
    if (!dblkp_Codigo_Estado->isEmptyValue())
        sql += QStringLiteral("  and A.ID_Terceiro in (Select S.ID_Terceiro From PG_Terceiro S Where S.Codigo_Estado = %1)")
                   .arg(vx::sqlNumber(dblkp_Codigo_Estado->keyValue().toInt()));
    if (!Vazio(edtNumero_Bancario))
        sql += QStringLiteral("  and A.Numero_Bancario = ") + vx::sqlText(edtNumero_Bancario->text().trimmed());
    // Must be set before accept(), which leads to done(), where the text is copied for the opener.
    Sentenca_SQL_Filtro = sql;
    accept();
}

// Accepting, cancelling and closing the dialog pass through here, so the property is set however
// it ends. It is written before the base call finishes the dialog, and holds an empty text when no
// filter was made.
void TfrmProcuraFI_Titulo::done(int result)
{
    setProperty("Sentenca_SQL_Filtro", Sentenca_SQL_Filtro);
    QDialog::done(result);
}

// The registry finds the window by this text, so openers must use exactly the same name.
void registerWindows_UfrmProcuraFI_Titulo()
{
    vx::registerWindow<TfrmProcuraFI_Titulo>(QStringLiteral("TfrmProcuraFI_Titulo"));
}
