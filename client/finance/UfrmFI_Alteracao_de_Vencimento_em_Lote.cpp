/*
 * Moves the due date of many titles at once. The user filters open titles, marks rows in the grid,
 * and gives a new date and a reason. The change then runs in a fixed order: check the input and
 * the marked rows, ask for confirmation, collect an HTML row per title, mail the list to the
 * financial supervisors, and only then send one update command per title. The grid's dataset is
 * the shared state: its cursor is walked once per stage, and the row helpers read whatever row it
 * stands on. Once the commands are sent, the dataset is closed and the filter emptied, so a new
 * batch starts with a new filter.
 */
#include "client/finance/UfrmFI_Alteracao_de_Vencimento_em_Lote.h"

#include "client/finance/Escopo_Terceiro.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/EMail.h"
#include "client/shell/Procura_Terceiro.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString kVL_Declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?> \r");
// Used both for the grid's amounts and for those in the mail, so the two show the same figures in
// the same form.
const QString kVL_Formato = QStringLiteral("#,###,###,##0.00");

// The result is ten characters long for ordinary dates, and the length limit on the reason counts
// on that. An invalid date gives an empty text.
QString vlData(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The species a user of behaviour 92 (else 93) never sees.
QString vlEspeciesVedadas(bool c92, bool c93, const QString &coluna)
{
    // The first flag wins if both are set. The returned text begins with "and", so the select it
    // is added to must already have a Where clause. The column is a parameter because the title
    // select joins two tables that both have ID_Especie_Titulo and needs the A. prefix.
    if (c92)
        return QStringLiteral("  and %1 not in (1, 2, 3)").arg(coluna);
    if (c93)
        return QStringLiteral("  and %1 not in (5, 6)").arg(coluna);
    // With neither behaviour nothing is added and all species remain visible.
    return QString();
}

} // namespace

TfrmFI_Alteracao_de_Vencimento_em_Lote::TfrmFI_Alteracao_de_Vencimento_em_Lote(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Alteracao_de_Vencimento_em_Lote"));
    setWindowTitle(QStringLiteral("Alteração de Vencimento em Lote"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(1000, 560);
    // The data sources are tied to their datasets first, because the grid and the species combo
    // are then built on them.
    dsFI_Titulo.setDataSet(&cdsFI_Titulo);
    dsFI_Especie_Titulo.setDataSet(&cdsFI_Especie_Titulo);

    vx::FormBuilder form(this);
    auto filtro = form.group(QStringLiteral("gbFiltro"), QStringLiteral("Filtro"));
    auto datas = filtro.row();
    edtData_Emissao_Inicial = datas.field(QStringLiteral("Emissão de"), QStringLiteral("edtData_Emissao_Inicial"), new vx::DBDateEdit);
    edtData_Emissao_Final = datas.field(QStringLiteral("até"), QStringLiteral("edtData_Emissao_Final"), new vx::DBDateEdit);
    edtData_Vencimento_Inicial = datas.field(QStringLiteral("Vencimento de"), QStringLiteral("edtData_Vencimento_Inicial"), new vx::DBDateEdit);
    edtData_Vencimento_Final = datas.field(QStringLiteral("até"), QStringLiteral("edtData_Vencimento_Final"), new vx::DBDateEdit);
    datas.stretch();
    auto especie = filtro.row();
    dblkpFI_Especie_Titulo = especie.field(QStringLiteral("Espécie"), QStringLiteral("dblkpFI_Especie_Titulo"), new vx::DBLookupComboBox);
    dblkpFI_Especie_Titulo->setListSource(&dsFI_Especie_Titulo);
    dblkpFI_Especie_Titulo->setLookupField(QStringLiteral("ID_Especie_Titulo"));
    dblkpFI_Especie_Titulo->setLookupDisplay(QStringLiteral("Descr_Especie_Titulo"));
    cbTodas_as_Filiais = especie.add(QStringLiteral("cbTodas_as_Filiais"), new QCheckBox(QStringLiteral("Todas as Filiais")));
    // The filter starts with all branches included. Limpar_Filtros leaves this box alone, so the
    // user's choice lasts from one batch to the next.
    cbTodas_as_Filiais->setChecked(true);
    especie.stretch();
    auto terceiro = filtro.row();
    edtTerceiro = terceiro.field(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"), new QLineEdit);
    edtTerceiro->setReadOnly(true);
    btnTerceiro = terceiro.searchButton(QStringLiteral("btnTerceiro"), QStringLiteral("Terceiro"), [this] { btnTerceiroClick(); });
    edtTerceiro_Cobranca = terceiro.field(QStringLiteral("Terceiro Cobrança"), QStringLiteral("edtTerceiro_Cobranca"), new QLineEdit);
    edtTerceiro_Cobranca->setReadOnly(true);
    btnTerceiro_Cobranca =
        terceiro.searchButton(QStringLiteral("btnTerceiro_Cobranca"), QStringLiteral("Terceiro Cobrança"), [this] { btnTerceiro_CobrancaClick(); });
    btnFiltrar = terceiro.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });

    dbgAlteracao_Titulos_em_Lotes = form.add(QStringLiteral("dbgAlteracao_Titulos_em_Lotes"), new vx::DBGrid(&dsFI_Titulo), QStringLiteral("Títulos"));
    dbgAlteracao_Titulos_em_Lotes->setReadOnly(true);
    // The marked rows are the batch: the grid cannot be edited, and the rows selected in it decide
    // which titles are changed.
    dbgAlteracao_Titulos_em_Lotes->setMultiSelect(true);
    dbgAlteracao_Titulos_em_Lotes->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };

    auto alteracao = form.row();
    edtData_Vencimento = alteracao.field(QStringLiteral("Nova Data de Vencimento"), QStringLiteral("edtData_Vencimento"), new vx::DBDateEdit);
    btnAlteracao_Vencimentos = alteracao.button(QStringLiteral("btnAlteracao_Vencimentos"), QStringLiteral("Alterar Vencimentos"),
                                                [this] { btnAlteracao_VencimentosClick(); });
    alteracao.stretch();

    // FormCreate: the species the user may see.
    Comportamento_92 = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Somente_Contas_a_Pagar, false);
    Comportamento_93 = !Comportamento_92 && frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Somente_Contas_a_Receber, false);
    // "Where 1 = 1" gives the optional species condition a clause to attach to. With behaviour 92,
    // for example, the text goes on with "and ID_Especie_Titulo not in (1, 2, 3)", and the combo
    // never offers a species the title select would exclude.
    Abrir_Tabela(cdsFI_Especie_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Titulo"),
                 QStringLiteral("Select ID_Especie_Titulo, Descr_Especie_Titulo  From FI_Especie_Titulo  Where 1 = 1")
                     + vlEspeciesVedadas(Comportamento_92, Comportamento_93, QStringLiteral("ID_Especie_Titulo"))
                     + QStringLiteral("  Order By Descr_Especie_Titulo"));
}

// Keeps the id and the visible text in step for both search buttons. A search that returns no
// positive id also discards the party chosen before: the id goes back to 0, which the filter reads
// as no condition, and the text is emptied.
void TfrmFI_Alteracao_de_Vencimento_em_Lote::Procurar_Terceiro(int &ID, QLineEdit *Edit)
{
    // The leading :: is required, since the unqualified name would find this member and not the
    // free function.
    ID = ::Procurar_Terceiro(this, Edit);
    if (ID <= 0) {
        ID = 0;
        Edit->clear();
    } else {
        Edit->setText(Edit->text().trimmed());
    }
}

void TfrmFI_Alteracao_de_Vencimento_em_Lote::btnTerceiroClick()
{
    Procurar_Terceiro(ID_Terceiro_Procura, edtTerceiro);
}

void TfrmFI_Alteracao_de_Vencimento_em_Lote::btnTerceiro_CobrancaClick()
{
    Procurar_Terceiro(ID_Terceiro_Cobranca, edtTerceiro_Cobranca);
}

// Accepts the filter as soon as one criterion is present, to keep the select from running over all
// open titles. One end of a date range is enough. The branch box does not count as a criterion,
// and neither does the new due date.
bool TfrmFI_Alteracao_de_Vencimento_em_Lote::Verificar_Criterios_de_Selecao()
{
    for (const vx::DBDateEdit *d : {edtData_Emissao_Inicial, edtData_Emissao_Final, edtData_Vencimento_Inicial, edtData_Vencimento_Final})
        if (!d->isEmpty())
            return true;
    if (!dblkpFI_Especie_Titulo->isEmptyValue() || ID_Terceiro_Procura > 0 || ID_Terceiro_Cobranca > 0)
        return true;
    vx::information(QStringLiteral("Por Favor informar algum Critério de Seleção !!!"));
    return false;
}

// Used when all branches are included: the party is then matched through the CNPJ_CPF column and
// not by its single id. The alias T must be the third party's join in the title select.
QString TfrmFI_Alteracao_de_Vencimento_em_Lote::Montar_Filtro_CNPJ_Terceiro() const
{
    return Condicao_Terceiros(QStringLiteral("T.CNPJ_CPF"), ID_Terceiro_Procura, true);
}

// The same condition for the collection party, on the alias TC. Both aliases are fixed in the
// select of btnFiltrarClick and have to be renamed together with it.
QString TfrmFI_Alteracao_de_Vencimento_em_Lote::Montar_Filtro_CNPJ_Terceiro_Cobranca() const
{
    return Condicao_Terceiros(QStringLiteral("TC.CNPJ_CPF"), ID_Terceiro_Cobranca, true);
}

void TfrmFI_Alteracao_de_Vencimento_em_Lote::btnFiltrarClick()
{
    // The HTML rows of an earlier batch are dropped before the criteria are checked, so they are
    // gone even if this filter is then refused.
    Lista_de_Titulos_Alterados.clear();
    if (!Verificar_Criterios_de_Selecao())
        return;
    const bool filiais = cbTodas_as_Filiais->isChecked();
    // Open titles in the wallet: the general wallet and those of receivables and payables
    // (vx::domain::Grupo_em_Carteira).
    QString sql = QStringLiteral(
        "Select A.*, RTrim(A.FI_Numero_Titulo) + '/' + RTrim(A.FI_Parcela_Titulo) as Numero_Titulo, E.Nome_Fantasia_Empresa as Empresa,"
        " T.Nome_Fantasia as Terceiro, T.Razao_Social as Razao_Social_Terceiro, T.CNPJ_CPF as CNPJ_CPF_Terceiro,"
        " IsNull(TC.Nome_Fantasia, '') as Terceiro_Cobranca, IsNull(TC.Razao_Social, '') as Razao_Social_Terceiro_Cobranca,"
        " TC.CNPJ_CPF as CNPJ_CPF_Terceiro_Cobranca, S.Descr_Especie_Titulo"
        "  From FI_Titulo A Inner Join FI_Conta C On C.ID_Empresa = A.ID_Empresa_Conta and C.ID_Conta = A.ID_Conta"
        "  Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa  Inner Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
        "  Left Join PG_Terceiro TC On TC.ID_Terceiro = A.ID_Terceiro_Cobranca"
        "  Inner Join FI_Especie_Titulo S On S.ID_Especie_Titulo = A.ID_Especie_Titulo"
        "  Where A.ID_Status_Titulo = 1  and C.ID_Conta_Grupo In (1, 10, 11)");
    // The user's species restriction is applied here too, because the combo may be left empty and
    // then adds no condition of its own.
    sql += vlEspeciesVedadas(Comportamento_92, Comportamento_93, QStringLiteral("A.ID_Especie_Titulo"));
    sql += QStringLiteral("  and ") + Condicao_Empresas(QStringLiteral("A.ID_Empresa"), filiais, false);
    if (!dblkpFI_Especie_Titulo->isEmptyValue())
        sql += QStringLiteral("  and A.ID_Especie_Titulo = ") + vx::sqlNumber(dblkpFI_Especie_Titulo->keyValue().toInt());
    // Adds the conditions for one date column; either end may be empty, which leaves the range
    // open on that side. The upper bound carries the time 23:59:59, so a title stamped 14:30 on
    // the final day is still included. A bare date would stand for midnight and lose it.
    const auto periodo = [&sql](const char *coluna, const vx::DBDateEdit *de, const vx::DBDateEdit *ate) {
        if (!de->isEmpty())
            sql += QStringLiteral("  and A.%1 >= %2").arg(QLatin1String(coluna), vx::sqlDate(de->date()));
        if (!ate->isEmpty())
            sql += QStringLiteral("  and A.%1 <= %2")
                       .arg(QLatin1String(coluna), vx::sqlText(ate->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 23:59:59")));
    };
    periodo("Data_Emissao", edtData_Emissao_Inicial, edtData_Emissao_Final);
    periodo("Data_Vencimento", edtData_Vencimento_Inicial, edtData_Vencimento_Final);
    // With all branches the match goes through the document number, otherwise through the one id
    // picked in the search.
    if (ID_Terceiro_Procura > 0)
        sql += QStringLiteral("  and ") + (filiais ? Montar_Filtro_CNPJ_Terceiro() : QStringLiteral("A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro_Procura));
    if (ID_Terceiro_Cobranca > 0)
        sql += QStringLiteral("  and ")
               + (filiais ? Montar_Filtro_CNPJ_Terceiro_Cobranca() : QStringLiteral("A.ID_Terceiro_Cobranca = ") + vx::sqlNumber(ID_Terceiro_Cobranca));
    {
        // The braces limit the life of the wait message to the load itself: it is destroyed before
        // the formats are set and before the message about an empty result.
        Mensagem_Aguarde aguarde;
        cdsFI_Titulo.close();
        Abrir_Tabela(cdsFI_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), sql);
    }
    // This window declares no fields for the dataset, so formats and columns are set after each
    // opening, when the select's fields are there to be found by name. A name missing from the
    // select would matter here.
    const char *const formatados[] = {"Titulo_Valor", "Titulo_Saldo", "Juros_Valor", "Juros_Saldo", "Multa_Valor", "Multa_Saldo", "Abatimento_Valor"};
    for (const char *campo : formatados)
        cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(kVL_Formato);
    for (const char *campo : {"Data_Emissao", "Data_Vencimento"})
        cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // The grid shows only part of what the select returns. Columns such as ID_Troca and
    // Numero_Bancario are not displayed but are needed by Comando_Alteracao, so they must not be
    // trimmed from the select because the grid ignores them.
    dbgAlteracao_Titulos_em_Lotes->setColumns({{.fieldName = QStringLiteral("Numero_Titulo"), .title = QStringLiteral("Título")},
                                                {.fieldName = QStringLiteral("Serie_Documento"), .title = QStringLiteral("Série")},
                                                {.fieldName = QStringLiteral("Numero_Documento"), .title = QStringLiteral("Documento")},
                                                {.fieldName = QStringLiteral("Terceiro"), .title = QStringLiteral("Terceiro")},
                                                {.fieldName = QStringLiteral("Terceiro_Cobranca"), .title = QStringLiteral("Terceiro Cobrança")},
                                                {.fieldName = QStringLiteral("Descr_Especie_Titulo"), .title = QStringLiteral("Espécie")},
                                                {.fieldName = QStringLiteral("Data_Emissao"), .title = QStringLiteral("Emissão")},
                                                {.fieldName = QStringLiteral("Data_Vencimento"), .title = QStringLiteral("Vencimento")},
                                                {.fieldName = QStringLiteral("Titulo_Valor"), .title = QStringLiteral("Valor")},
                                                {.fieldName = QStringLiteral("Titulo_Saldo"), .title = QStringLiteral("Saldo")},
                                                {.fieldName = QStringLiteral("Juros_Valor"), .title = QStringLiteral("Valor Juros")},
                                                {.fieldName = QStringLiteral("Juros_Saldo"), .title = QStringLiteral("Juros Saldo")},
                                                {.fieldName = QStringLiteral("Multa_Valor"), .title = QStringLiteral("Valor Multa")},
                                                {.fieldName = QStringLiteral("Multa_Saldo"), .title = QStringLiteral("Saldo Multa")},
                                                {.fieldName = QStringLiteral("Abatimento_Valor"), .title = QStringLiteral("Valor Abatimento")},
                                                {.fieldName = QStringLiteral("Observacao_Titulo"), .title = QStringLiteral("Observação")}});
    if (cdsFI_Titulo.isEmpty())
        vx::information(QStringLiteral("Não foram encontrados Títulos para esta procura"));
}

// Tells whether the dataset's current row is among the marked ones, by comparing bookmarks. The
// answer concerns the cursor's position, so callers move the dataset and ask again for each row.
bool TfrmFI_Alteracao_de_Vencimento_em_Lote::Linha_Selecionada() const
{
    return dbgAlteracao_Titulos_em_Lotes->isSelected(cdsFI_Titulo.bookmark());
}

// Every check that can stop the batch as a whole stands before the mail and the commands, so a
// refusal at that stage changes nothing on the server.
void TfrmFI_Alteracao_de_Vencimento_em_Lote::btnAlteracao_VencimentosClick()
{
    if (edtData_Vencimento->isEmpty()) {
        vx::information(QStringLiteral("Nova Data de Vencimento não informada!"));
        return;
    }
    const QDate novaData = edtData_Vencimento->date();
    // Cancelling the box returns no value. That is turned into an empty text below and refused in
    // the same way as a blank reason.
    const std::optional<QString> motivo =
        vx::inputBox(QStringLiteral("Motivo da Alteração do Vencimento do(s) Título(s)"), QStringLiteral("Informe o motivo :"), QString());
    // Stored in a member because the mail and each command read it later.
    Motivo_da_Ultima_Alteracao = motivo.value_or(QString());
    if (Motivo_da_Ultima_Alteracao.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o motivo da alteração do vencimento do(s) Título(s)!"));
        return;
    }
    // 55 characters of reason, the fixed texts and both dates fill the server's 100.
    if (Motivo_da_Ultima_Alteracao.size() > 55) {
        vx::information(QStringLiteral("Motivo da Alteração do Vencimento não pode exceder 55 caracteres"));
        return;
    }
    // The dataset is inactive before the first filter and again after a finished or declined
    // batch. It must be tested before the loop moves the cursor.
    if (!cdsFI_Titulo.active()) {
        vx::information(QStringLiteral("Nenhum Título foi Selecionado, Verifique!"));
        return;
    }
    int selecionados = 0;
    // The first pass counts and checks only. One marked title issued after the new date ends the
    // whole operation, and the message names that title. A new date equal to the issue date is
    // accepted.
    for (cdsFI_Titulo.first(); !cdsFI_Titulo.eof(); cdsFI_Titulo.next()) {
        if (!Linha_Selecionada())
            continue;
        ++selecionados;
        if (cdsFI_Titulo.fieldByName(QStringLiteral("Data_Emissao"))->asDate() > novaData) {
            vx::information(QStringLiteral("Nova Data de Vencimento é menor que a Data de Emissão do Título ")
                            + cdsFI_Titulo.fieldByName(QStringLiteral("FI_Numero_Titulo"))->asString().trimmed() + QLatin1Char('/')
                            + cdsFI_Titulo.fieldByName(QStringLiteral("FI_Parcela_Titulo"))->asString().trimmed());
            return;
        }
    }
    if (selecionados == 0) {
        vx::information(QStringLiteral("Nenhum Título foi Selecionado, Verifique!"));
        return;
    }
    // A batch means at least two titles; a single one is sent to the title register instead.
    if (selecionados == 1) {
        vx::information(QStringLiteral("Para alteração de Vencimento de um único Título, utilize o Cadastro de Títulos"));
        return;
    }
    // Declining does more than close the question: the list is closed and the filter emptied,
    // along with the new date, so the user starts over.
    if (!vx::confirm(QStringLiteral("Confirma alteração de Vencimento de %1 Título(s) para o dia %2?").arg(selecionados).arg(vlData(novaData)))) {
        cdsFI_Titulo.close();
        Limpar_Filtros();
        return;
    }
    // The rows are collected before any command goes out, while the dataset still holds the old
    // due date that the mail prints as "Vencimento Original".
    for (cdsFI_Titulo.first(); !cdsFI_Titulo.eof(); cdsFI_Titulo.next())
        if (Linha_Selecionada())
            Lista_de_Titulos_Alterados += Linha_HTML();
    // The mail is a condition of the change: if it is not accepted, the method ends here and no
    // title has been updated.
    if (!Enviar_EMail_Alteracao_de_Vencimentos()) {
        vx::information(QStringLiteral("Alteração de Vencimentos em Lote não Efetuada, problemas no envio de E-Mail"));
        return;
    }
    // Each reply is read: a refused title keeps its date and is named at the end.
    QStringList recusados;
    for (cdsFI_Titulo.first(); !cdsFI_Titulo.eof(); cdsFI_Titulo.next()) {
        if (!Linha_Selecionada())
            continue;
        // Each title travels in a command of its own. A refusal does not stop the loop, and the
        // titles accepted before it are not taken back by this code.
        const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, Comando_Alteracao());
        // The additions bind tighter than <<, so number, colon and refusal text enter the list as
        // one entry.
        if (!resposta.Aceito())
            recusados << cdsFI_Titulo.fieldByName(QStringLiteral("Numero_Titulo"))->asString().trimmed() + QStringLiteral(": ") + resposta.Recusa;
    }
    // Closing and clearing must wait until the loop has ended, because Comando_Alteracao reads
    // both the dataset's row and the new date's edit. The refusals were copied into the list as
    // text, so they can still be shown afterwards.
    cdsFI_Titulo.close();
    Limpar_Filtros();
    if (!recusados.isEmpty())
        vx::information(QStringLiteral("Títulos não alterados:\r") + recusados.join(QLatin1Char('\r')));
}

// Builds the update for the dataset's current row. The title's fields are sent back as they were
// read, with only the due date and the reason new; the company and the two responsible ids come
// from the main window. The reason text is where the 55-character limit comes from: 55, plus 19
// for " Venc. alterado de ", 10 for the old date, 6 for " para " and 10 for the new one, makes
// 100.
QString TfrmFI_Alteracao_de_Vencimento_em_Lote::Comando_Alteracao() const
{
    const auto campo = [this](const char *nome) { return cdsFI_Titulo.fieldByName(QString::fromLatin1(nome)); };
    // A null id is sent as 0, so a title without a collection party carries 0 in
    // id_terceiro_cobranca.
    const auto inteiro = [&campo](const char *nome) { return campo(nome)->isNull() ? qint64(0) : campo(nome)->asInteger(); };
    const auto texto = [&campo](const char *nome) { return campo(nome)->asString().trimmed(); };
    // The old date comes from the row, while the new one is read from the edit, which must
    // therefore still be filled when this runs.
    const QDate antiga = campo("Data_Vencimento")->asDate();
    QString xml = Elemento_Comando("id_movimento", QStringLiteral("0")) + Elemento_Comando("id_titulo", inteiro("ID_Titulo"))
                  + Elemento_Comando("id_empresa", frmMain->Empresa_Atual) + Elemento_Comando("id_tipo_movimento", 2)
                  + Elemento_Comando("id_status_titulo", inteiro("ID_Status_Titulo")) + Elemento_Comando("id_tipo_movimento_item", 3)
                  + Elemento_Comando("id_resp_alteracao", frmMain->Entidade_Atual)
                  + Elemento_Comando("motivo_ultima_alteracao", Motivo_da_Ultima_Alteracao.trimmed() + QStringLiteral(" Venc. alterado de ")
                                                                    + vlData(antiga) + QStringLiteral(" para ") + vlData(edtData_Vencimento->date()))
                  + Elemento_Comando("id_especie_titulo", inteiro("ID_Especie_Titulo")) + Elemento_Comando("id_empresa_conta", inteiro("ID_Empresa_Conta"))
                  + Elemento_Comando("id_conta", inteiro("ID_Conta")) + Elemento_Comando("id_resp_inclusao", frmMain->Entidade_Atual)
                  + Elemento_Comando("id_terceiro", inteiro("ID_Terceiro")) + Elemento_Comando("id_terceiro_cobranca", inteiro("ID_Terceiro_Cobranca"))
                  + Elemento_Comando("serie_documento", campo("Serie_Documento")->asString())
                  + Elemento_Comando("numero_documento", inteiro("Numero_Documento"))
                  + Elemento_Comando("data_emissao", vx::xmlDate(campo("Data_Emissao")->asDateTime()))
                  + Elemento_Comando("data_vencimento", vx::xmlDate(edtData_Vencimento->date()))
                  + Elemento_Comando("observacao_titulo", texto("Observacao_Titulo")) + Elemento_Comando("numero_bancario", texto("Numero_Bancario"))
                  + Elemento_Comando("id_troca", inteiro("ID_Troca"));
    // The amounts are sent in the XML number form, not in the format shown to the user. The first
    // entry spells out std::pair so that the list's type can be deduced; the plain braces after it
    // take that type.
    for (const auto &[elemento, coluna] : {std::pair{"titulo_valor", "Titulo_Valor"}, {"titulo_saldo", "Titulo_Saldo"}, {"juros_valor", "Juros_Valor"},
                                           {"multa_valor", "Multa_Valor"}, {"juros_saldo", "Juros_Saldo"}, {"multa_saldo", "Multa_Saldo"},
                                           {"abatimento_valor", "Abatimento_Valor"}})
        xml += Elemento_Comando(elemento, vx::xmlNumber(campo(coluna)->asDecimal()));
    xml += Elemento_Comando("nao_transferir_para_banco", campo("Nao_Transferir_para_Banco")->asString());
    return kVL_Declaracao + QStringLiteral("<update_fi_titulo>") + xml + QStringLiteral("</update_fi_titulo>");
}

// A blank series becomes a non-breaking space so that the table cell has content. The result is
// already HTML, so the caller must insert it unescaped, or the entity would show as text.
QString TfrmFI_Alteracao_de_Vencimento_em_Lote::Retornar_Serie_Documento_HTML() const
{
    const QString serie = cdsFI_Titulo.fieldByName(QStringLiteral("Serie_Documento"))->asString().trimmed();
    return serie.isEmpty() ? QStringLiteral("&nbsp") : serie.toHtmlEscaped();
}

// Turns the current row into one table row of the mail: eight descriptive cells followed by seven
// amounts. The order has to match the two header lists in Enviar_EMail_Alteracao_de_Vencimentos,
// as nothing else ties a cell to its heading.
QString TfrmFI_Alteracao_de_Vencimento_em_Lote::Linha_HTML() const
{
    const auto campo = [this](const char *nome) { return cdsFI_Titulo.fieldByName(QString::fromLatin1(nome)); };
    // Inserts the text as given, so free text is escaped by the caller beforehand. Both values go
    // into one arg call, so a "%1" inside a name is not taken for a marker.
    const auto celula = [](const char *alinhamento, const QString &texto) {
        return QStringLiteral("<td align=\"%1\">%2</td>").arg(QLatin1String(alinhamento), texto);
    };
    QString linha = QStringLiteral("<tr>")
                    + celula("left", (campo("FI_Numero_Titulo")->asString().trimmed() + QLatin1Char('/') + campo("FI_Parcela_Titulo")->asString().trimmed())
                                         .toHtmlEscaped())
                    + celula("left", Retornar_Serie_Documento_HTML()) + celula("left", campo("Numero_Documento")->asString().toHtmlEscaped())
                    + celula("left", campo("Razao_Social_Terceiro")->asString().trimmed().toHtmlEscaped())
                    + celula("left", campo("Razao_Social_Terceiro_Cobranca")->asString().trimmed().toHtmlEscaped())
                    + celula("left", campo("Descr_Especie_Titulo")->asString().trimmed().toHtmlEscaped())
                    + celula("center", vlData(campo("Data_Emissao")->asDate())) + celula("center", vlData(campo("Data_Vencimento")->asDate()));
    for (const char *valor : {"Titulo_Valor", "Titulo_Saldo", "Juros_Valor", "Juros_Saldo", "Multa_Valor", "Multa_Saldo", "Abatimento_Valor"})
        linha += celula("right", vx::formatFloat(kVL_Formato, campo(valor)->asDecimal()));
    return linha + QStringLiteral("</tr>");
}

// Reads the external addresses of the entities that have the Supervisor_Financeiro behaviour and
// joins them with "; ". The In subquery lists each entity once, even if the behaviour were
// recorded for it several times. With no such entity the result is empty.
QString TfrmFI_Alteracao_de_Vencimento_em_Lote::Retornar_EMails_Destinatarios() const
{
    vx::ClientDataSet cdsCA_Entidade(QStringLiteral("cdsCA_Entidade"));
    Abrir_Tabela(cdsCA_Entidade, QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"),
                 QStringLiteral("Select E.Endereco_EMail_Externo  From CA_Entidade E  Where E.ID_Entidade in"
                                " (Select C.ID_Entidade From CA_Entidade_Comportamento C Where C.ID_Comportamento = %1)")
                     .arg(vx::domain::Comportamento::Supervisor_Financeiro));
    QStringList enderecos;
    for (cdsCA_Entidade.first(); !cdsCA_Entidade.eof(); cdsCA_Entidade.next())
        enderecos << cdsCA_Entidade.fieldByName(QStringLiteral("Endereco_EMail_Externo"))->asString().trimmed();
    return enderecos.join(QStringLiteral("; "));
}

// Wraps the collected rows in the mail's table and sends it, returning true only if the sending
// was accepted. Lista_de_Titulos_Alterados must be filled beforehand. The reason is user input and
// is escaped, while the collected rows are already HTML and go in unchanged.
bool TfrmFI_Alteracao_de_Vencimento_em_Lote::Enviar_EMail_Alteracao_de_Vencimentos()
{
    // A width of 0 leaves the attribute out. With 90, the heading gets width="90" after its
    // alignment.
    const auto cabecalho = [](const char *alinhamento, const char *texto, int largura) {
        return QStringLiteral("<th align=\"%1\"%2>%3</th>")
            .arg(QLatin1String(alinhamento), largura > 0 ? QStringLiteral(" width=\"%1\"").arg(largura) : QString(), QString::fromUtf8(texto));
    };
    QString corpo = QStringLiteral("<html><body><table border=\"0\"><tr><td><b>Data de Vencimento Alterada para ") + vlData(edtData_Vencimento->date())
                    + QStringLiteral("</b></td></tr><tr><td><b>Motivo da Alteração: ") + Motivo_da_Ultima_Alteracao.trimmed().toHtmlEscaped()
                    + QStringLiteral("</b></td></tr><tr><td><table border=\"1\" width=\"2300\"><tr>");
    // These eight headings and the seven amounts below make the fifteen columns that Linha_HTML
    // fills. Adding or moving a column means changing both places.
    const std::pair<const char *, int> centrados[] = {{"Título", 90},   {"Série", 30},    {"Documento", 60},          {"Terceiro", 500},
                                                      {"Terceiro Cobrança", 500}, {"Espécie", 50}, {"Emissão", 20}, {"Vencimento Original", 130}};
    for (const auto &[texto, largura] : centrados)
        corpo += cabecalho("center", texto, largura);
    for (const char *texto : {"Valor", "Saldo", "Valor Juros", "Juros Saldo", "Valor Multa", "Multa Saldo", "Abatimento"})
        corpo += cabecalho("right", texto, 0);
    corpo += QStringLiteral("</tr>") + Lista_de_Titulos_Alterados + QStringLiteral("</table></td></tr></table></body></html>");
    // The recipients are looked up inside the try as well, so an exception from that select also
    // ends in false and stops the batch.
    try {
        return Enviar_EMail_Externo(Retornar_EMails_Destinatarios(), QStringLiteral("Alteração de Data de Vencimento de Títulos em Lote"), corpo, true)
            .Aceito();
    } catch (const std::exception &) {
        return false; // any failure of the mail is the window's own message
    }
}

// Empties the filter and the new due date after a batch was sent or declined. Because the new date
// goes too, this must not run while commands are still being built.
void TfrmFI_Alteracao_de_Vencimento_em_Lote::Limpar_Filtros()
{
    for (vx::DBDateEdit *d : {edtData_Emissao_Inicial, edtData_Emissao_Final, edtData_Vencimento_Inicial, edtData_Vencimento_Final, edtData_Vencimento})
        d->clearDate();
    // Ids and texts are reset together: the filter uses the ids, the user sees the texts, and an
    // id left behind would keep filtering by a party no longer shown.
    ID_Terceiro_Procura = 0;
    edtTerceiro->clear();
    ID_Terceiro_Cobranca = 0;
    edtTerceiro_Cobranca->clear();
    dblkpFI_Especie_Titulo->setKeyValue(vx::Value());
}

void registerWindows_UfrmFI_Alteracao_de_Vencimento_em_Lote()
{
    // Other code opens the window by this name through the registry, so the text has to stay as
    // callers know it.
    vx::registerWindow<TfrmFI_Alteracao_de_Vencimento_em_Lote>(QStringLiteral("TfrmFI_Alteracao_de_Vencimento_em_Lote"));
}
