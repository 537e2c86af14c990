/*
 * Keeps the links of one freight bill, each to an outgoing invoice or to a receipt (AR), on top of
 * the standard record form. Leaving a number field checks what was typed, clears the other kind of
 * document and fills the read-only details beside it. The confirm tests the pair again, looks for
 * earlier links of the same document and hands the saving to the base class. The detail edits
 * double as state: an empty issue date means the typed number still has to be checked. The
 * properties have to be read before the list is opened, because its select is built from
 * ID_Recebimento.
 */
#include "client/purchasing/UfrmCO_Recebimento_Vinculo_Frete.h"

#include "client/purchasing/Recebimento_HTML.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>

namespace {

constexpr int kVF_Receber_NF_Novamente = 124;
constexpr int kVF_Status_Em_Digitacao = 1;
// Compared with the country of the AR's supplier: another positive value makes the AR an import.
constexpr int kVF_Pais_Brasil = 55;
const QString kVF_Formato_Peso = QStringLiteral("###,###,##0.000");

// The order by key puts the link inserted last at the end, which
// Refresh_CO_Recebimento_Vinculo_Frete relies on to find a new one. The constructor asks with 0,
// before the bill is known.
QString vfSentenca(int recebimento)
{
    return QStringLiteral("Select *  From CO_Recebimento_Vinculo_Frete  Where ID_Recebimento = %1  Order By ID_Recebimento_Vinculo_Frete")
        .arg(vx::sqlNumber(recebimento));
}

// The first reply row of a purchasing select shown in three read-only edits: date, name, weight.
void vfMostrar(const QString &sentenca, QLineEdit *data, QLineEdit *nome, QLineEdit *peso)
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCO(sentenca);
    // Without a full row the edits stay as they are, so the caller has to clear them first.
    if (linha.size() < 3)
        return;
    // A date that cannot be read leaves the edit empty, and the exit handlers take an empty date
    // as a document not yet checked.
    const QDateTime emissao = vx::strToDateTime(linha.at(0).trimmed());
    data->setText(emissao.isValid() ? vx::dateToStr(emissao.date()) : QString());
    nome->setText(linha.at(1).trimmed());
    peso->setText(vx::formatFloat(kVF_Formato_Peso, vx::strToDecimalDef(linha.at(2).trimmed())));
}

// The freight bills in status 1 or 2 that hold a link of the condition, joined with ", ".
QString vfRecebimentos(const QString &condicao)
{
    // The condition goes into the select as plain text, so callers build it with sqlNumber and
    // prefix its columns with A. There is no Distinct: a document linked twice in bill 40 and once
    // in bill 41 lists 40 twice. An empty result tells the confirm that no earlier link exists.
    QStringList numeros;
    for (const QStringList &linha : Linhas_Select_SCO(QStringLiteral("Select A.ID_Recebimento  From CO_Recebimento_Vinculo_Frete A"
                                                                     "  Inner Join CO_Recebimento B On B.ID_Recebimento = A.ID_Recebimento"
                                                                     "  Where ")
                                                      + condicao + QStringLiteral("    and B.ID_Status_Recebimento In (2, 1)")))
        if (!linha.isEmpty())
            numeros << linha.at(0).trimmed();
    return numeros.join(QStringLiteral(", "));
}

} // namespace

TfrmCO_Recebimento_Vinculo_Frete::TfrmCO_Recebimento_Vinculo_Frete(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Recebimento_Vinculo_Frete"));
    setWindowTitle(QStringLiteral("Recebimeto de NFs"));
    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"), QStringLiteral("Select *  From PG_Pais  Order By Nome_Pais"));
    // The states depend on the chosen country, so this opens with country 0 and Recarregar_Estados
    // replaces the select later.
    Abrir_Tabela(cdsPG_Estado, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"), QStringLiteral("Select *  From PG_Estado  Where ID_Pais = 0"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Recebimento_Vinculo_Frete);
    form.edit({"ID_Recebimento_Vinculo_Frete", "Código", FT::AutoInc, 0, vx::ReadOnly});
    // These two are hidden because the code fills them: the bill's number when a row is created,
    // the series when an invoice is chosen.
    form.field({"ID_Recebimento", "Recebimento", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Serie", "Série NF", FT::Integer, 0, vx::Hidden});
    vx::Field *nota = form.field({"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer});
    vx::Field *aviso = form.field({"ID_NF_de_Recebimento", "Aviso de Recebimento", FT::Integer});
    vx::Field *pais = form.field({"Importacao_ID_Pais", "País", FT::Integer});
    vx::Field *estado = form.field({"Importacao_Codigo_Estado", "Estado", FT::Integer});

    // A detail edit takes no focus, so Tab goes from a typed number straight to the next field
    // that can be filled.
    const auto detalhe = [](vx::FieldForm &linha, const char *rotulo, const char *nome) {
        auto *e = linha.layout().readOnlyText(QString::fromLatin1(nome), QString::fromUtf8(rotulo));
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto fatura = form.group(QStringLiteral("grpNota_Fiscal_Faturamento"), QStringLiteral("Nota Fiscal Faturamento"));
    auto linhaNF = fatura.row();
    dbEdtID_Nota_Fiscal = linhaNF.edit(nota, QStringLiteral("dbEdtID_Nota_Fiscal"));
    edtData_Emissao_NF_Fat = detalhe(linhaNF, "Emissão", "edtData_Emissao_NF_Fat");
    edtRazao_Social_Cliente = detalhe(linhaNF, "Cliente", "edtRazao_Social_Cliente");
    edtPeso_Total_Bruto_NF_Fat = detalhe(linhaNF, "Peso Bruto", "edtPeso_Total_Bruto_NF_Fat");
    linhaNF.stretch();
    auto recebimento = form.group(QStringLiteral("grpAviso_Recebimento"), QStringLiteral("Aviso de Recebimento"));
    auto linhaAR = recebimento.row();
    dbedtAviso_Recebimento = linhaAR.edit(aviso, QStringLiteral("dbedtAviso_Recebimento"));
    edtData_Emissao_NF_Receb = detalhe(linhaAR, "Emissão", "edtData_Emissao_NF_Receb");
    edtRazao_Social_Fornecedor = detalhe(linhaAR, "Fornecedor", "edtRazao_Social_Fornecedor");
    edtPeso_Total_Receb = detalhe(linhaAR, "Peso", "edtPeso_Total_Receb");
    linhaAR.stretch();
    auto importacao =
        form.group(QStringLiteral("grpImportacao"), QStringLiteral("Operação de Importação - País e Estado de Origem do Transporte"));
    auto linhaImp = importacao.row();
    dbcboPG_Pais = linhaImp.lookup(pais, cdsPG_Pais, QStringLiteral("ID_Pais"), QStringLiteral("Nome_Pais;ID_Pais"), QStringLiteral("dbcboPG_Pais"));
    dbcboPG_Estado =
        linhaImp.lookup(estado, cdsPG_Estado, QStringLiteral("Codigo_Estado"), QStringLiteral("Nome_Estado;Sigla_Estado"), QStringLiteral("dbcboPG_Estado"));
    linhaImp.stretch();
    form.stretch();

    vx::ClientDataSet &ds = cdsCO_Recebimento_Vinculo_Frete;
    // The list is filtered by this column, so a new link has to carry the bill's number to appear
    // in it once saved.
    ds.onNewRecord = [this](vx::ClientDataSet &novo) { novo.fieldByName(QStringLiteral("ID_Recebimento"))->setAsInteger(ID_Recebimento); };
    // Moving to another link changes the document, whether the country and state apply, and the
    // country whose states are offered. The three are brought into step here, or the form would
    // keep showing those of the link just left.
    ds.afterScroll = [this](vx::ClientDataSet &) {
        Mostrar_Dados_Documentos();
        Habilitar_Pais_Estado(AR_de_Importacao(Campo("ID_NF_de_Recebimento")));
        Recarregar_Estados();
    };
    dbcboPG_Pais->onChange = [this] { Recarregar_Estados(); };
    vx::onFocusOut(dbEdtID_Nota_Fiscal, [this] { dbEdtID_Nota_FiscalExit(); });
    vx::onFocusOut(dbedtAviso_Recebimento, [this] { dbedtAviso_RecebimentoExit(); });
    // Typing another number: the details shown are no longer the document's.
    QObject::connect(dbEdtID_Nota_Fiscal, &QLineEdit::textEdited, this, [this] {
        // textEdited fires for the user's typing and not for text set by the program, so scrolling
        // through the links does not end up here. Emptying the issue date is what makes the exit
        // handler check the number again.
        for (QLineEdit *e : {edtData_Emissao_NF_Fat, edtRazao_Social_Cliente, edtPeso_Total_Bruto_NF_Fat})
            e->clear();
    });
    QObject::connect(dbedtAviso_Recebimento, &QLineEdit::textEdited, this, [this] {
        for (QLineEdit *e : {edtData_Emissao_NF_Receb, edtRazao_Social_Fornecedor, edtPeso_Total_Receb})
            e->clear();
    });
    Habilitar_Pais_Estado(false);
    // Opened last, since afterScroll uses the edits and lookups created above.
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento_Vinculo_Frete"), vfSentenca(0));
}

void TfrmCO_Recebimento_Vinculo_Frete::FormShow()
{
    // Both values must be in place before the select is built and the link is searched for below.
    vx::takeProperty(this, "ID_Recebimento", ID_Recebimento);
    vx::takeProperty(this, "ID_Recebimento_Vinculo_Frete", ID_Recebimento_Vinculo_Frete);
    TfrmPadraoCadastro::FormShow();
    // Refresh reopens Sentenca_SQL_Padrao, while the filter leaves its result in
    // Sentenca_SQL_Atual. Both start from the same select of this bill.
    Sentenca_SQL_Padrao = Sentenca_SQL_Atual = vfSentenca(ID_Recebimento);
    Refresh_CO_Recebimento_Vinculo_Frete(false);
}

// Reopening loses the current position, so it is set again: on the last row after an insert,
// otherwise on the link asked for by the opener. With no link asked for (0), the position stays
// where reopening leaves it.
void TfrmCO_Recebimento_Vinculo_Frete::Refresh_CO_Recebimento_Vinculo_Frete(bool Vai_para_o_Ultimo)
{
    vx::ClientDataSet &ds = cdsCO_Recebimento_Vinculo_Frete;
    Reabrir_Tabela(ds, Sentenca_SQL_Padrao);
    if (Vai_para_o_Ultimo)
        ds.last();
    else if (ID_Recebimento_Vinculo_Frete > 0)
        ds.locate(QStringLiteral("ID_Recebimento_Vinculo_Frete"), vx::Value(qint64(ID_Recebimento_Vinculo_Frete)));
}

// Reads an integer column with 0 standing for no value: data set closed, no row, or null. The
// empty test is waived while editing, so that the first link of a bill can be read while it is
// being typed. Callers therefore test for <= 0.
int TfrmCO_Recebimento_Vinculo_Frete::Campo(const char *Nome) const
{
    const vx::ClientDataSet &ds = cdsCO_Recebimento_Vinculo_Frete;
    if (!ds.active() || (ds.isEmpty() && !Editando()))
        return 0;
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(Nome));
    return f->isNull() ? 0 : int(f->asInteger());
}

void TfrmCO_Recebimento_Vinculo_Frete::Limpar_Campo(const char *Nome)
{
    // Outside an edit this does nothing. A cleared column is null, which Campo then reads as 0.
    if (Editando())
        cdsCO_Recebimento_Vinculo_Frete.fieldByName(QString::fromLatin1(Nome))->clear();
}

void TfrmCO_Recebimento_Vinculo_Frete::Mostrar_Dados_Documentos()
{
    // All six are emptied first because a link fills one group at most, and a document that is not
    // found fills none.
    for (QLineEdit *e : {edtData_Emissao_NF_Fat, edtRazao_Social_Cliente, edtPeso_Total_Bruto_NF_Fat, edtData_Emissao_NF_Receb,
                         edtRazao_Social_Fornecedor, edtPeso_Total_Receb})
        e->clear();
    // An invoice is identified by series and number together, so both are in the condition. The
    // left join keeps the date and weight even when the third party has no row.
    if (const int nota = Campo("ID_Nota_Fiscal"); nota > 0)
        vfMostrar(QStringLiteral("Select A.Data_Emissao_NF_Fat, B.Razao_Social, IsNull(A.Peso_Total_Bruto_NF_Fat, 0)  From FA_Nota_Fiscal A"
                                 "  Left Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                                 "  Where A.ID_Serie = %1    and A.ID_Nota_Fiscal = %2")
                      .arg(vx::sqlNumber(Campo("ID_Serie")), vx::sqlNumber(nota)),
                  edtData_Emissao_NF_Fat, edtRazao_Social_Cliente, edtPeso_Total_Bruto_NF_Fat);
    if (const int aviso = Campo("ID_NF_de_Recebimento"); aviso > 0)
        vfMostrar(QStringLiteral("Select A.Data_Emissao_NF_Receb, B.Razao_Social, IsNull(A.Peso_Total_Receb, 0)  From CO_Recebimento A"
                                 "  Left Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                                 "  Where A.ID_Recebimento = %1")
                      .arg(vx::sqlNumber(aviso)),
                  edtData_Emissao_NF_Receb, edtRazao_Social_Fornecedor, edtPeso_Total_Receb);
}

// The supplier of the AR is abroad (a country other than Brazil).
bool TfrmCO_Recebimento_Vinculo_Frete::AR_de_Importacao(int ID_NF_de_Recebimento)
{
    if (ID_NF_de_Recebimento <= 0)
        return false;
    // No row, or a supplier without a country, gives 0 and counts as not imported. So 55 and 0
    // return false, while 105 returns true.
    const int pais = int(vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select B.ID_Pais  From CO_Recebimento A"
                                                                                  "  Inner Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                                                                                  "  Where A.ID_Recebimento = ")
                                                                   + vx::sqlNumber(ID_NF_de_Recebimento))
                                                    .trimmed(),
                                                0));
    return pais > 0 && pais != kVF_Pais_Brasil;
}

void TfrmCO_Recebimento_Vinculo_Frete::Habilitar_Pais_Estado(bool Habilitar)
{
    dbcboPG_Pais->setEnabled(Habilitar);
    dbcboPG_Estado->setEnabled(Habilitar);
}

void TfrmCO_Recebimento_Vinculo_Frete::Recarregar_Estados()
{
    // With no country chosen the key is null and the states are asked for country 0.
    const int pais = dbcboPG_Pais->keyValue().isNull() ? 0 : dbcboPG_Pais->keyValue().toInt();
    Reabrir_Tabela(cdsPG_Estado, QStringLiteral("Select *  From PG_Estado  Where ID_Pais = %1  Order By Nome_Estado").arg(vx::sqlNumber(pais)));
}

void TfrmCO_Recebimento_Vinculo_Frete::dbEdtID_Nota_FiscalExit()
{
    // The search opens just for a number typed in this edit and not yet checked. Passing through a
    // field whose issue date is still shown does not ask again.
    if (!Editando() || Campo("ID_Nota_Fiscal") <= 0 || !edtData_Emissao_NF_Fat->text().isEmpty())
        return;
    int escolhida = 0, serie = 0;
    QDateTime emissao;
    // The picker receives the typed number and gives back number, series and issue date. The
    // locals are filled through references and used right below, so the code depends on the picker
    // being closed when open returns. Closed without a choice, it leaves 0 and an invalid date,
    // which ends in the message below.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat"), this,
        [&](QWidget &w) { w.setProperty("ID_Nota_Fiscal_Informada", Campo("ID_Nota_Fiscal")); },
        [&](QWidget &w) {
            escolhida = w.property("ID_Nota_Fiscal_Selecionada").toInt();
            serie = w.property("ID_Serie_Selecionada").toInt();
            emissao = w.property("Data_Emissao_NF_Fat_Selecionada").toDateTime();
        });
    vx::ClientDataSet &ds = cdsCO_Recebimento_Vinculo_Frete;
    // Tested again because the picker ran in between, and the fields below are written only in an
    // edit.
    if (!Editando())
        return;
    if (escolhida > 0) {
        ds.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->setAsInteger(escolhida);
        edtData_Emissao_NF_Fat->setText(emissao.isValid() ? vx::dateToStr(emissao.date()) : QString());
    }
    // The chosen invoice itself, and only once it is issued (status 2 or 3).
    const QString encontrada =
        escolhida > 0 && emissao.isValid()
            ? Select_Generico_Valor_SCO(QStringLiteral("Select ID_Serie  From FA_Nota_Fiscal  Where ID_Empresa = %1    and ID_Nota_Fiscal = %2"
                                                       "    and ID_Serie = %3    and Data_Emissao_NF_Fat = %4    and ID_Status_Faturamento In (2, 3)")
                                            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(escolhida), vx::sqlNumber(serie),
                                                 vx::sqlDate(emissao.date())))
                  .trimmed()
            : QString();
    // Series and number are cleared together, since one without the other does not identify an
    // invoice. With the number empty, the guard at the top lets the user leave the field without
    // another search.
    if (vx::strToIntDef(encontrada, 0) <= 0) {
        vx::information(QStringLiteral("Não foi possível localizar a NF informada."));
        Limpar_Campo("ID_Serie");
        Limpar_Campo("ID_Nota_Fiscal");
        edtData_Emissao_NF_Fat->clear();
        dbEdtID_Nota_Fiscal->setFocus();
        return;
    }
    ds.fieldByName(QStringLiteral("ID_Serie"))->setAsInteger(vx::strToIntDef(encontrada, 0));
    // The confirm refuses a link with both documents, so the one checked last replaces the other.
    Limpar_Campo("ID_NF_de_Recebimento");
    Mostrar_Dados_Documentos();
}

void TfrmCO_Recebimento_Vinculo_Frete::dbedtAviso_RecebimentoExit()
{
    const int aviso = Campo("ID_NF_de_Recebimento");
    if (!Editando() || aviso <= 0 || !edtData_Emissao_NF_Receb->text().isEmpty())
        return;
    // Count(*) returns a row even when nothing matches, so an unknown AR and one in status 3 both
    // come out as 0.
    const bool existe = vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento  Where ID_Recebimento = %1"
                                                                                 "    and ID_Status_Recebimento <> 3")
                                                                      .arg(vx::sqlNumber(aviso)))
                                            .trimmed(),
                                        0)
                        > 0;
    if (!existe) {
        vx::information(QStringLiteral("AR não localizado"));
        // Country and state describe the transport of this AR, so they go with it.
        for (const char *campo : {"ID_NF_de_Recebimento", "Importacao_ID_Pais", "Importacao_Codigo_Estado"})
            Limpar_Campo(campo);
        dbedtAviso_Recebimento->setFocus();
        return;
    }
    Limpar_Campo("ID_Serie");
    Limpar_Campo("ID_Nota_Fiscal");
    const bool importacao = AR_de_Importacao(aviso);
    Habilitar_Pais_Estado(importacao);
    // An AR from a Brazilian supplier has no origin to fill. Values left from an AR typed before
    // are removed, as the user can no longer reach the disabled lookups.
    if (!importacao) {
        Limpar_Campo("Importacao_ID_Pais");
        Limpar_Campo("Importacao_Codigo_Estado");
    }
    Mostrar_Dados_Documentos();
}

QString TfrmCO_Recebimento_Vinculo_Frete::Retornar_Recebimentos_da_NF(int ID_Serie, int ID_Nota_Fiscal)
{
    return vfRecebimentos(QStringLiteral("A.ID_Serie = %1    and A.ID_Nota_Fiscal = %2").arg(vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal)));
}

QString TfrmCO_Recebimento_Vinculo_Frete::Retornar_Recebimentos_do_AR(int ID_NF_de_Recebimento)
{
    return vfRecebimentos(QStringLiteral("A.ID_NF_de_Recebimento = ") + vx::sqlNumber(ID_NF_de_Recebimento));
}

bool TfrmCO_Recebimento_Vinculo_Frete::Operacao_Permitida()
{
    // The status is read from the table at each attempt and not kept, so a change made elsewhere
    // while the window is open counts. A bill that is not found gives 0 and is refused. The
    // message is shown here, so callers just stop.
    const int status = int(vx::strToIntDef(
        Select_Generico_Valor_SCO(QStringLiteral("Select ID_Status_Recebimento  From CO_Recebimento  Where ID_Recebimento = ") + vx::sqlNumber(ID_Recebimento))
            .trimmed(),
        0));
    if (status == kVF_Status_Em_Digitacao)
        return true;
    vx::information(QStringLiteral("Operação não permitida!"));
    return false;
}

void TfrmCO_Recebimento_Vinculo_Frete::btnIncluirClick()
{
    if (Operacao_Permitida())
        TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmCO_Recebimento_Vinculo_Frete::btnAlterarClick()
{
    if (Operacao_Permitida())
        TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmCO_Recebimento_Vinculo_Frete::btnExcluirClick()
{
    if (Operacao_Permitida())
        TfrmPadraoCadastro::btnExcluirClick();
}

void TfrmCO_Recebimento_Vinculo_Frete::btnCancelarClick()
{
    // The base class cancels first, so that the details and the country and state lookups are then
    // set from the link that remains and not from the number given up.
    TfrmPadraoCadastro::btnCancelarClick();
    Mostrar_Dados_Documentos();
    Habilitar_Pais_Estado(AR_de_Importacao(Campo("ID_NF_de_Recebimento")));
}

void TfrmCO_Recebimento_Vinculo_Frete::btnconfirmarClick()
{
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    vx::ClientDataSet &ds = cdsCO_Recebimento_Vinculo_Frete;
    // Read before saving, because the data set leaves the Insert state once the row is posted.
    const bool novo = ds.state() == vx::DataSetState::Insert;
    const int nota = Campo("ID_Nota_Fiscal"), aviso = Campo("ID_NF_de_Recebimento");
    // Exactly one document must be given: invoice 500 with no AR passes, while neither, or invoice
    // 500 with AR 12, is refused here or just below.
    if (nota <= 0 && aviso <= 0) {
        vx::information(QStringLiteral("Obrigatório informar Nota Fiscal de Faturamento ou Aviso de Recebimento"));
        return;
    }
    if (nota > 0 && aviso > 0) {
        vx::information(QStringLiteral("Não é permitido informar uma NF de Faturamento e um Aviso de Recebimento em conjunto!"));
        return;
    }
    // The series comes from the invoice search and cannot be typed, so a number without one has
    // not been matched to an invoice.
    if (nota > 0 && Campo("ID_Serie") <= 0) {
        vx::information(QStringLiteral("Série da NF de Saída não encontrada, favor verificar...!!!"));
        dbEdtID_Nota_Fiscal->setFocus();
        return;
    }
    const bool receber_novamente = frmMain->Verificar_Comportamento_Entidade(kVF_Receber_NF_Novamente, false);
    const QString anteriores = nota > 0 ? Retornar_Recebimentos_da_NF(Campo("ID_Serie"), nota) : Retornar_Recebimentos_do_AR(aviso);
    const QString aviso_anterior = (nota > 0 ? QStringLiteral("NF já Recebida anteriormente! AR(s): ") : QStringLiteral("AR já recebido anteriormente! AR(s): "))
                                   + anteriores + QStringLiteral(".");
    // With no earlier link the confirm goes on. Otherwise AR 12 linked in bills 40 and 41 gives
    // "AR já recebido anteriormente! AR(s): 40, 41.", which is a plain refusal or, with the
    // behaviour on, the start of a question. Answering no returns before saving and leaves the
    // edit open.
    if (!anteriores.isEmpty()) {
        if (!receber_novamente) {
            vx::information(aviso_anterior);
            (nota > 0 ? dbEdtID_Nota_Fiscal : dbedtAviso_Recebimento)->setFocus();
            return;
        }
        if (!vx::confirm(aviso_anterior + QStringLiteral("\r") + QStringLiteral("Deseja recebe-la novamente?")))
            return;
    }
    if (aviso > 0)
        Limpar_Campo("ID_Serie");
    // The supplier's country is queried only for an AR link. Country and state are both required:
    // one of them alone is refused.
    if (aviso > 0 && AR_de_Importacao(aviso) && (Campo("Importacao_ID_Pais") <= 0 || Campo("Importacao_Codigo_Estado") <= 0)) {
        vx::information(QStringLiteral("AR de recebimento de Importação exige o preenchimento de País e Estado de Origem do Transporte!"));
        // Enabled before the focus is set, as a disabled widget cannot take it.
        Habilitar_Pais_Estado(true);
        dbcboPG_Pais->setFocus();
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // A new link gets its key when it is saved, so the list is read again and placed on the last
    // row. An altered link keeps its place and needs no reload.
    if (Atualizacao_OK && novo)
        Refresh_CO_Recebimento_Vinculo_Frete(true);
}

// The filtered select becomes the window's own, and the list opens again on the same link.
void TfrmCO_Recebimento_Vinculo_Frete::btnFiltrarClick()
{
    // The base class has to run first, as it sets the select copied below. A later reload, such as
    // the one after an insert, then keeps the filter.
    TfrmPadraoCadastro::btnFiltrarClick();
    Sentenca_SQL_Padrao = Sentenca_SQL_Atual;
    Refresh_CO_Recebimento_Vinculo_Frete(false);
}

void registerWindows_UfrmCO_Recebimento_Vinculo_Frete()
{
    // The links' list opens the editor by this name, so the two strings must stay equal.
    vx::registerWindow<TfrmCO_Recebimento_Vinculo_Frete>(QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete"));
}
