/*
 * Controls exchanges with a third party: edits the record, lists its outgoing invoices and
 * incoming receipts, works out the balances and closes the exchange. Each data change refreshes
 * the names and status, reloads both lists and stores their totals in fat_ and receb_, which the
 * closing e-mail reads later. Finalising sends an XML command to the server and then reopens the
 * list, whereas cancelling is an ordinary edit saved by the form itself. Both demand status 1 and
 * no edit in progress; the first sends status 2, the second writes 3.
 */
#include "client/registers/UfrmPG_Troca.h"

#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/registers/UfrmProcura_Troca.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Lines of the e-mail end in a carriage return alone. kRegua is built from this constant, and
// constants in one file are initialised in the order they are defined, so kCR must stay first.
const QString kCR = QStringLiteral("\r");
const QString kRegua = QString(80, QLatin1Char('-')) + kCR;

// Money carries two decimals, quantities and weights three; the labels and the e-mail share these
// two helpers, so both show a figure the same way.
QString valorTexto(const vx::Decimal &v) { return vx::formatFloat(QStringLiteral("#,##0.00"), v); }
QString qtdeTexto(const vx::Decimal &v) { return vx::formatFloat(QStringLiteral("#,##0.000"), v); }

// Maroon when negative, navy otherwise.
void mostrarSaldo(QLabel *label, const QString &texto, bool negativo)
{
    label->setText(texto);
    label->setStyleSheet(negativo ? QStringLiteral("color: #800000") : QStringLiteral("color: #000080"));
}

// One line of the e-mail's tables, 80 characters.
QString linhaTabela(const QString &serie, const QString &numero, const QString &data, const QString &qtde, const QString &valor)
{
    // The widths add up to the 80 of kRegua: 1+10+1+10+1+17+1+15+2+20+2. Widening one column means
    // narrowing another, and the totals line in Bloco_EMail repeats the last two widths, so it has
    // to change with them.
    return QStringLiteral("|") + Centralizar_Texto(serie, 10) + QStringLiteral("|") + Centralizar_Texto(numero, 10)
           + QStringLiteral("|") + Centralizar_Texto(data, 17) + QStringLiteral("|") + Completar_Espacos_Esquerda(qtde, 15)
           + QStringLiteral(" |") + Completar_Espacos_Esquerda(valor, 20) + QStringLiteral(" |") + kCR;
}

} // namespace

TfrmPG_Troca::TfrmPG_Troca(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Troca"));
    setWindowTitle(QStringLiteral("Controle de Trocas"));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The lookup tables are opened before the exchange table, because the data-change handler
    // searches cdsPG_Status_Troca and cdsCA_Entidade and may run as soon as the exchange table
    // opens.
    Abrir_Tabela(cdsPG_Troca_Tabela_Custo, QStringLiteral("Geral"), QStringLiteral("dspPG_Troca_Tabela_Custo"),
                 QStringLiteral("Select *  From PG_Troca_Tabela_Custo  Where ID_Empresa = ") + empresa);
    cdsPG_Troca_Tabela_Custo.setIndexFieldNames(QStringLiteral("Descricao_Troca_Tabela_Custo"));
    Abrir_Tabela(cdsPG_Status_Troca, QStringLiteral("Geral"), QStringLiteral("dspPG_Status_Troca"),
                 QStringLiteral("Select *  From PG_Status_Troca"));
    cdsPG_Status_Troca.setIndexFieldNames(QStringLiteral("Descricao_Status_Troca"));
    Abrir_Tabela(cdsCA_Entidade, QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"), QStringLiteral("Select * From CA_Entidade"));

    auto form = Formulario(cdsPG_Troca);
    form.edit({"ID_Troca", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"Data_Inclusao_Troca", "Data de Inclusão", vx::FieldType::DateTime, 0, vx::Required});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Terceiro", "Terceiro", vx::FieldType::Integer, 0, vx::Required});
    auto linhaTerceiro = form.layout().row();
    lblNome_Fantasia = linhaTerceiro.field<QLabel>(QStringLiteral("Terceiro"), QStringLiteral("lblNome_Fantasia"));
    btnProcura_Terceiro = linhaTerceiro.button(QStringLiteral("btnProcura_Terceiro"), QStringLiteral("..."),
                                               [this] { btnProcura_TerceiroClick(); });
    dbedtDescricao_Resu_Troca = form.edit({"Descricao_Resu_Troca", "Descrição Resumida", vx::FieldType::String, 30, vx::Required});
    form.edit({"Descricao_Troca", "Descrição", vx::FieldType::String, 100, vx::Required});
    dbdeData_Inicio_Troca = form.date({"Data_Inicio_Troca", "Data de Início", vx::FieldType::DateTime, 0, vx::Required});
    dblkpID_Troca_Tabela_Custo = form.lookup({"ID_Troca_Tabela_Custo", "Tabela de Custo", vx::FieldType::Integer, 0, vx::Required},
                                             cdsPG_Troca_Tabela_Custo, QStringLiteral("ID_Troca_Tabela_Custo"),
                                             QStringLiteral("Descricao_Troca_Tabela_Custo"));
    form.field({"ID_Status_Troca", "Status", vx::FieldType::Integer, 0, vx::Required});
    dbdeData_Finalizacao_Troca = form.date({"Data_Finalizacao_Troca", "Data de Finalização", vx::FieldType::DateTime});
    form.field({"ID_Resp_Finalizacao", "Resp. Finalização", vx::FieldType::Integer, 0, vx::Hidden});
    form.field({"EMail_Enviado_para", "E-Mail enviado para", vx::FieldType::String, 100, vx::Hidden});
    dbmObservacao_Finalizacao = form.memo({"Observacao_Finalizacao", "Observação da Finalização", vx::FieldType::String, 300});
    // The closing date and note are not typed into these controls. A cancellation writes the
    // fields directly, and a finalisation carries the values to the server in its command.
    dbdeData_Finalizacao_Troca->setReadOnly(true);
    dbmObservacao_Finalizacao->setReadOnly(true);
    auto &layout = form.layout();
    lblResp_Inclusao = layout.field<QLabel>(QStringLiteral("Resp. Inclusão"), QStringLiteral("lblResp_Inclusao"));
    lblResp_Finalizacao = layout.field<QLabel>(QStringLiteral("Resp. Finalização"), QStringLiteral("lblResp_Finalizacao"));
    lblStatus_Troca = layout.field<QLabel>(QStringLiteral("Status"), QStringLiteral("lblStatus_Troca"));
    auto botoes = layout.row();
    btnFinalizar_Troca = botoes.button(QStringLiteral("btnFinalizar_Troca"), QStringLiteral("<<< Enviar E-Mail e Finalizar Troca >>>"),
                                       [this] { btnFinalizar_TrocaClick(); });
    btnCancelar_Troca = botoes.button(QStringLiteral("btnCancelar_Troca"), QStringLiteral("Cancelar Operação de Troca"),
                                      [this] { btnCancelar_TrocaClick(); });
    form.stretch();

    // "Histórico NF": the invoices out and the receipts in, with their totals and the balances.
    tbsHistorico_NF = vx::named(new QWidget, QStringLiteral("tbsHistorico_NF"));
    pcPadrao->insertTab(1, tbsHistorico_NF, QStringLiteral("Histórico NF"));
    vx::FormBuilder historico(tbsHistorico_NF);
    cdsControle_Trocas_NF_Faturamento.setColumnLabels({{"ID_Serie", "Série NF"}, {"ID_Nota_Fiscal", "Número NF"}});
    dsControle_Trocas_NF_Faturamento.setDataSet(&cdsControle_Trocas_NF_Faturamento);
    dsControle_Trocas_NF_Recebimento.setDataSet(&cdsControle_Trocas_NF_Recebimento);
    // The helper captures by reference and is used only inside the constructor. The title handler
    // it installs lives as long as the grid, so it captures nothing and works on the field it is
    // given.
    auto grade = [&](const QString &titulo, const QString &nome, vx::DataSource &fonte, std::vector<vx::DBGridColumn> colunas) {
        historico.label(nome + QStringLiteral("_Titulo"), titulo);
        auto *g = historico.add(nome, new vx::DBGrid(&fonte));
        g->setReadOnly(true);
        g->setColumns(std::move(colunas));
        g->onTitleClick = [](vx::Field *campo) { vx::DBGrid::sortByField(campo); };
    };
    const QString fValor = QStringLiteral("#,###.00"), fQtde = QStringLiteral("#,###.000");
    grade(QStringLiteral("Notas Fiscais de Faturamento"), QStringLiteral("DBGNF_Faturamento"), dsControle_Trocas_NF_Faturamento,
          {{"Numero_Nota_Fiscal_Troca", "NF"}, {"Data_Emissao_NF_Fat", "Emissão"}, {"Codigo_Unidade", "Unid"},
           {"Valor_Lancamento_Troca", "Valor", 0, true, {}, fValor}, {"Qtde_Lancamento_Troca", "Qtde.", 0, true, {}, fQtde},
           {"Peso_Lancamento_Troca", "Peso", 0, true, {}, fQtde}});
    auto totaisFat = historico.row();
    lblValor_Fat = totaisFat.field<QLabel>(QStringLiteral("Valor"), QStringLiteral("lblValor_Fat"));
    lblQtde_Fat = totaisFat.field<QLabel>(QStringLiteral("Qtde."), QStringLiteral("lblQtde_Fat"));
    lblPeso_Fat = totaisFat.field<QLabel>(QStringLiteral("Peso"), QStringLiteral("lblPeso_Fat"));
    grade(QStringLiteral("Notas Fiscais de Recebimento"), QStringLiteral("DBGNF_Recebimento"), dsControle_Trocas_NF_Recebimento,
          {{"ID_Recebimento", "Recebimento"}, {"Data_Emissao_NF_Receb", "Emissão"}, {"Serie_Nota_Fiscal_Troca", "Série"},
           {"Numero_Nota_Fiscal_Troca", "NF"}, {"Codigo_Unidade", "Unid"}, {"Valor_Lancamento_Troca", "Valor", 0, true, {}, fValor},
           {"Qtde_Lancamento_Troca", "Qtde.", 0, true, {}, fQtde}, {"Peso_Lancamento_Troca", "Peso", 0, true, {}, fQtde}});
    auto totaisReceb = historico.row();
    lblValor_Receb = totaisReceb.field<QLabel>(QStringLiteral("Valor"), QStringLiteral("lblValor_Receb"));
    lblQtde_Receb = totaisReceb.field<QLabel>(QStringLiteral("Qtde."), QStringLiteral("lblQtde_Receb"));
    lblPeso_Receb = totaisReceb.field<QLabel>(QStringLiteral("Peso"), QStringLiteral("lblPeso_Receb"));
    auto saldos = historico.row();
    lblSaldo_Valor = saldos.field<QLabel>(QStringLiteral("Saldo Valor"), QStringLiteral("lblSaldo_Valor"));
    lblSaldo_Qtde = saldos.field<QLabel>(QStringLiteral("Saldo Qtde."), QStringLiteral("lblSaldo_Qtde"));
    lblSaldo_Peso = saldos.field<QLabel>(QStringLiteral("Saldo Peso"), QStringLiteral("lblSaldo_Peso"));

    // The list is ordered by third party, whatever order the search statement asks for.
    cdsPG_Troca.setIndexFieldNames(QStringLiteral("ID_Terceiro"));
    // Status 1 is the one that finalising and cancelling accept, so a new exchange can be closed
    // either way. The handler reads the current user and company when the record is created.
    // ID_Terceiro is required but not filled here; it comes from the picker.
    cdsPG_Troca.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setValue(vx::Value(qint64(frmMain->Entidade_Atual)));
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
        d.fieldByName(QStringLiteral("Data_Inclusao_Troca"))->setAsDateTime(vx::now());
        d.fieldByName(QStringLiteral("ID_Status_Troca"))->setValue(vx::Value(qint64(1)));
    };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    // Company 0 serves as a first statement until btnFiltrarClick puts the one from the search
    // window in its place.
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Troca"), QStringLiteral("Select *  From PG_Troca  Where ID_Empresa = 0"));
    pcPadrao->setCurrentWidget(tbsFormulario);
    // Puts the controls in their resting state: picker, cost table and start date disabled,
    // finalisation enabled.
    Habilitar_Edicao_Troca(false);
}

// ---- Opening and searching ----

void TfrmPG_Troca::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // The first show leads straight to the search window; later ones keep the list already loaded.
    // The flag is cleared before the call, so a second show arriving while the modal search is
    // open does not start another.
    if (primeiraAtivacao_) {
        primeiraAtivacao_ = false;
        btnFiltrarClick();
    }
}

void TfrmPG_Troca::btnFiltrarClick()
{
    TfrmProcura_Troca procura(this);
    vx::showModal(procura);
    // An empty statement means that no search was made, and the current list stays as it is.
    if (procura.Sentenca_SQL.isEmpty())
        return;
    // Both statements are replaced: the current one is used right away, and the standard one is
    // what btnFinalizar_TrocaClick returns to before it reopens the list.
    Sentenca_SQL_Padrao = procura.Sentenca_SQL;
    Sentenca_SQL_Atual = procura.Sentenca_SQL;
    Reabrir_Tabela(cdsPG_Troca, Sentenca_SQL_Atual);
}

// ---- Editing ----

void TfrmPG_Troca::Habilitar_Edicao_Troca(bool Editando)
{
    // The parameter hides the method Editando(), so inside this function the name means the
    // argument. The finalisation button runs opposite to the other three controls.
    // btnCancelar_Troca is not switched here and depends on the edit test in its own handler.
    btnProcura_Terceiro->setEnabled(Editando);
    dblkpID_Troca_Tabela_Custo->setEnabled(Editando);
    dbdeData_Inicio_Troca->setEnabled(Editando);
    btnFinalizar_Troca->setEnabled(!Editando);
}

void TfrmPG_Troca::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Edicao_Troca(true);
    // These labels are not bound to fields. Clearing them after the base click also removes what
    // the data-change handler may have written for the new record; the next data change sets them
    // again.
    lblResp_Inclusao->clear();
    lblResp_Finalizacao->clear();
    lblStatus_Troca->clear();
    dbedtDescricao_Resu_Troca->setFocus();
}

void TfrmPG_Troca::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // This call enables the picker along with the other controls, so the line that disables it
    // must come afterwards. btnCancelar_TrocaClick also goes through this method to put the record
    // in edit mode.
    Habilitar_Edicao_Troca(true);
    // The third party of an exchange is chosen only when it is created.
    btnProcura_Terceiro->setEnabled(false);
    dbedtDescricao_Resu_Troca->setFocus();
}

void TfrmPG_Troca::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the controls stay enabled so that the data can be corrected.
    // btnCancelar_TrocaClick reads the same flag once this method returns.
    if (Atualizacao_OK)
        Habilitar_Edicao_Troca(false);
}

void TfrmPG_Troca::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Edicao_Troca(false);
}

void TfrmPG_Troca::btnProcura_TerceiroClick()
{
    // The picker is opened by its registered name, so its class need not be included here; the
    // default type goes in and the selection comes back as Qt properties. The first function
    // prepares the window, the second reads its result.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &w) { w.setProperty("ID_Tipo_Terceiro_Padrao", 2); },
        [this](QWidget &w) {
            // A missing property converts to 0, which counts as no choice and leaves the third
            // party already in the record untouched.
            const int escolhido = w.property("ID_Terceiro_Selecionado").toInt();
            if (escolhido != 0)
                cdsPG_Troca.fieldByName(QStringLiteral("ID_Terceiro"))->setValue(vx::Value(qint64(escolhido)));
        });
}

// ---- The record shown ----

void TfrmPG_Troca::Mostrar_Terceiro()
{
    const vx::Field *campo = cdsPG_Troca.fieldByName(QStringLiteral("ID_Terceiro"));
    const qint64 terceiro = campo->isNull() ? 0 : campo->asInteger();
    // Data changes come often, so the last identifier shown is remembered and a repeated one costs
    // no query. A null field counts as 0. As a result, a name altered in PG_Terceiro appears only
    // after another third party has been shown.
    if (terceiro == terceiroMostrado_)
        return;
    terceiroMostrado_ = terceiro;
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select ID_Terceiro, Nome_Fantasia, Razao_Social From PG_Terceiro Where ID_Terceiro = ") + QString::number(terceiro));
    // Column 0 is the identifier, so the names start at 1. If no row comes back, both texts become
    // empty and the previous third party's name does not linger. Razao_Social_Terceiro is kept for
    // the closing e-mail.
    lblNome_Fantasia->setText(linha.size() > 1 ? linha[1] : QString());
    Razao_Social_Terceiro = linha.size() > 2 ? linha[2] : QString();
}

void TfrmPG_Troca::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPadraoCadastro::Ds_padraoDataChange(Field);
    // With no record to act on, the delete and edit buttons disappear.
    const bool temLinhas = !cdsPG_Troca.isEmpty();
    btnExcluir->setVisible(temLinhas);
    btnAlterar->setVisible(temLinhas);
    Mostrar_Terceiro();
    auto nomeDe = [this](const QString &campo) {
        const vx::Field *f = cdsPG_Troca.fieldByName(campo);
        // A null identifier, or one without a match, gives an empty name. Otherwise locate moves
        // cdsCA_Entidade to the matching row, and the description is read from there, so the
        // search has to come first.
        if (f->isNull() || !cdsCA_Entidade.locate(QStringLiteral("ID_Entidade"), vx::Value(f->asInteger())))
            return QString();
        return cdsCA_Entidade.fieldByName(QStringLiteral("Descricao_Entidade"))->asString();
    };
    lblResp_Inclusao->setText(nomeDe(QStringLiteral("ID_Resp_Inclusao")));
    lblResp_Finalizacao->setText(nomeDe(QStringLiteral("ID_Resp_Finalizacao")));
    QString status;
    const vx::Field *idStatus = cdsPG_Troca.fieldByName(QStringLiteral("ID_Status_Troca"));
    if (!idStatus->isNull() && cdsPG_Status_Troca.locate(QStringLiteral("ID_Status_Troca"), vx::Value(idStatus->asInteger())))
        status = cdsPG_Status_Troca.fieldByName(QStringLiteral("Descricao_Status_Troca"))->asString();
    lblStatus_Troca->setText(status);
    // The colour depends on the first letter of the description, in either case: "Finalizada"
    // would turn green, while other texts and an empty one are black. Renaming a status can
    // therefore change its colour.
    lblStatus_Troca->setStyleSheet(status.left(1).toUpper() == QLatin1String("F") ? QStringLiteral("color: green")
                                                                                  : QStringLiteral("color: black"));
    // Field is not examined here, so a change to a single column also reloads both lists. The
    // loading must precede the sums, which walk through the rows, and the unit test below needs
    // both steps done.
    Carregar_Notas_Fiscais_Troca();
    Calcular_Saldo_Troca();
    // Weights say nothing when the receipts are in tons (or there are none).
    QString unidade;
    // Somar leaves the list on its first row, so the unit of the first receipt decides for the
    // whole exchange. "ton " is trimmed and raised to "TON", which hides the three weight labels,
    // while "KG" shows them.
    if (!cdsControle_Trocas_NF_Recebimento.isEmpty())
        unidade = cdsControle_Trocas_NF_Recebimento.fieldByName(QStringLiteral("Codigo_Unidade"))->asString().trimmed().toUpper();
    const bool pesos = !(unidade.isEmpty() || unidade == QLatin1String("TON"));
    for (QLabel *l : {lblPeso_Fat, lblPeso_Receb, lblSaldo_Peso})
        l->setVisible(pesos);
}

void TfrmPG_Troca::Carregar_Notas_Fiscais_Troca()
{
    // Without a record, or with a null field as in an exchange not yet saved, the number is 0 and
    // the queries run with it. The empty test comes first so that no field is read without a
    // record.
    auto numero = [this](const QString &campo) {
        const vx::Field *f = cdsPG_Troca.isEmpty() ? nullptr : cdsPG_Troca.fieldByName(campo);
        return QString::number(f && !f->isNull() ? f->asInteger() : 0);
    };
    const QString troca = numero(QStringLiteral("ID_Troca"));
    const QString terceiro = numero(QStringLiteral("ID_Terceiro"));
    // Items of type 'S' are paired with sales invoices by exchange, series and number, and the
    // invoice must belong to the exchange's third party and be in status 2 or 3. The item's series
    // is cast to integer because it is compared with the numeric ID_Serie.
    const QString faturamento =
        QStringLiteral("Select NF.ID_Serie, NF.ID_Nota_Fiscal, NF.Data_Emissao_NF_Fat, T.Serie_Nota_Fiscal_Troca, "
                       "T.Numero_Nota_Fiscal_Troca, T.Codigo_Unidade,       T.Valor_Lancamento_Troca, T.Qtde_Lancamento_Troca,       "
                       "T.Peso_Lancamento_Troca From PG_Troca_Item T, FA_Nota_Fiscal NF, PG_Terceiro Terceiro  "
                       "Where NF.ID_Troca = T.ID_Troca    and NF.ID_Serie = Cast(T.Serie_Nota_Fiscal_Troca as Integer)   "
                       "and NF.ID_Nota_Fiscal = T.Numero_Nota_Fiscal_Troca    and Terceiro.ID_Terceiro = NF.ID_Terceiro    "
                       "and T.Tipo_Lancamento_Troca = 'S'   and T.ID_Troca = ")
        + troca + QStringLiteral("   and NF.ID_Terceiro =") + terceiro + QStringLiteral("   and NF.ID_Status_Faturamento in (2 , 3)")
        + QStringLiteral(" Order By NF.Data_Emissao_NF_Fat");
    // The counterpart for items of type 'E', paired with receipts in status 2. A series may be
    // missing on either side, and in SQL null does not equal null, so IsNull turns both into 0 and
    // two missing series still match.
    const QString recebimento =
        QStringLiteral("Select  NF.ID_Recebimento, NF.Data_Emissao_NF_Receb, T.Serie_Nota_Fiscal_Troca,        "
                       "T.Numero_Nota_Fiscal_Troca, T.Codigo_Unidade,         T.Valor_Lancamento_Troca, T.Qtde_Lancamento_Troca,        "
                       "T.Peso_Lancamento_Troca From PG_Troca_Item T, CO_Recebimento NF, PG_Terceiro Terceiro  "
                       "Where NF.ID_Troca = T.ID_Troca    and IsNull(NF.Serie_Nota_Fiscal_Receb,0) = IsNull(T.Serie_Nota_Fiscal_Troca,0)    "
                       "and NF.Nota_Fiscal_Receb = T.Numero_Nota_Fiscal_Troca    and Terceiro.ID_Terceiro = NF.ID_Terceiro    "
                       "and T.Tipo_Lancamento_Troca = 'E'   and T.ID_Troca = ")
        + troca + QStringLiteral("   and Terceiro.ID_Terceiro = ") + terceiro + QStringLiteral("   and NF.ID_Status_Recebimento = 2")
        + QStringLiteral(" Order By NF.Data_Emissao_NF_Receb");
    // An empty provider name marks the first call, when the datasets still have to be opened with
    // their providers; later calls only change the statement. Both are opened together, so testing
    // one is enough.
    if (cdsControle_Trocas_NF_Faturamento.providerName().isEmpty()) {
        Abrir_Tabela(cdsControle_Trocas_NF_Faturamento, QStringLiteral("Geral"), QStringLiteral("dspControle_Trocas_NF_Faturamento"),
                     faturamento);
        Abrir_Tabela(cdsControle_Trocas_NF_Recebimento, QStringLiteral("Geral"), QStringLiteral("dspControle_Trocas_NF_Recebimento"),
                     recebimento);
        return;
    }
    Reabrir_Tabela(cdsControle_Trocas_NF_Faturamento, faturamento);
    Reabrir_Tabela(cdsControle_Trocas_NF_Recebimento, recebimento);
}

TfrmPG_Troca::Totais TfrmPG_Troca::Somar(vx::ClientDataSet &Lista) const
{
    Totais t;
    // The walk moves the list's cursor, and disabling the controls keeps the grid from following
    // it row by row. Each disableControls needs its enableControls, so an early return must not be
    // added between them.
    Lista.disableControls();
    for (Lista.first(); !Lista.eof(); Lista.next()) {
        t.valor += Lista.fieldByName(QStringLiteral("Valor_Lancamento_Troca"))->asDecimal();
        t.qtde += Lista.fieldByName(QStringLiteral("Qtde_Lancamento_Troca"))->asDecimal();
        t.peso += Lista.fieldByName(QStringLiteral("Peso_Lancamento_Troca"))->asDecimal();
    }
    // The cursor ends on the first row and not where it was; Ds_padraoDataChange counts on that
    // when it reads the unit. For an empty list the loop does not run and the initial totals are
    // returned.
    Lista.first();
    Lista.enableControls();
    return t;
}

void TfrmPG_Troca::Calcular_Saldo_Troca()
{
    // The totals are kept in members because Montar_EMail_Finalizacao_Troca works out its balance
    // from them without summing again.
    fat_ = Somar(cdsControle_Trocas_NF_Faturamento);
    receb_ = Somar(cdsControle_Trocas_NF_Recebimento);
    lblValor_Fat->setText(valorTexto(fat_.valor));
    lblQtde_Fat->setText(qtdeTexto(fat_.qtde));
    lblPeso_Fat->setText(qtdeTexto(fat_.peso));
    lblValor_Receb->setText(valorTexto(receb_.valor));
    lblQtde_Receb->setText(qtdeTexto(receb_.qtde));
    lblPeso_Receb->setText(qtdeTexto(receb_.peso));
    // The balance is what went out minus what came in. With 1000 invoiced and 1200 received the
    // value is -200, shown in maroon here and named as payable in the e-mail.
    const vx::Decimal valor = fat_.valor - receb_.valor, qtde = fat_.qtde - receb_.qtde, peso = fat_.peso - receb_.peso;
    mostrarSaldo(lblSaldo_Valor, valorTexto(valor), valor.isNegative());
    mostrarSaldo(lblSaldo_Qtde, qtdeTexto(qtde), qtde.isNegative());
    mostrarSaldo(lblSaldo_Peso, qtdeTexto(peso), peso.isNegative());
}

// ---- Finalisation ----

QString TfrmPG_Troca::Bloco_EMail(const QString &Titulo, vx::ClientDataSet &Lista, const QString &Campo_Data)
{
    // Somar walks the same list and moves its cursor, so it runs before the loop that writes the
    // rows and not within it.
    const Totais t = Somar(Lista);
    QString texto = Titulo + kCR + kRegua;
    texto += linhaTabela(QStringLiteral("Serie"), QStringLiteral("Numero"), QStringLiteral("Data de Emissão"),
                         QStringLiteral("Quantidade"), QStringLiteral("Valor"));
    texto += kRegua;
    for (Lista.first(); !Lista.eof(); Lista.next())
        texto += linhaTabela(Lista.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Troca"))->asString(),
                             Lista.fieldByName(QStringLiteral("Numero_Nota_Fiscal_Troca"))->asString(),
                             Lista.fieldByName(Campo_Data)->asString(),
                             qtdeTexto(Lista.fieldByName(QStringLiteral("Qtde_Lancamento_Troca"))->asDecimal()),
                             valorTexto(Lista.fieldByName(QStringLiteral("Valor_Lancamento_Troca"))->asDecimal()));
    Lista.first();
    texto += kRegua;
    // The 38 characters stand in for the first three columns: 1+38+2 makes 41, just as
    // 1+10+1+10+1+17+1 does in linhaTabela. Quantity and value thus fall under their columns, and
    // the line is again 80 wide.
    texto += QStringLiteral("|") + Completar_Espacos_Esquerda(QStringLiteral("TOTAIS"), 38) + QStringLiteral(" |")
             + Completar_Espacos_Esquerda(qtdeTexto(t.qtde), 15) + QStringLiteral(" |") + Completar_Espacos_Esquerda(valorTexto(t.valor), 20)
             + QStringLiteral(" |") + kCR;
    texto += kRegua + kCR;
    return texto;
}

QString TfrmPG_Troca::Montar_EMail_Finalizacao_Troca()
{
    QString texto = QStringLiteral("De: ") + frmMain->Nome_Entidade_Atual.trimmed() + kCR + kCR;
    texto += QStringLiteral("Informo, através do presente e-mail, a finalização da Operação de Troca (")
             + cdsPG_Troca.fieldByName(QStringLiteral("Descricao_Resu_Troca"))->asString().trimmed() + QStringLiteral("), ")
             + QStringLiteral("iniciada em ") + cdsPG_Troca.fieldByName(QStringLiteral("Data_Inicio_Troca"))->asString()
             + QStringLiteral(".") + kCR + kCR;
    texto += QStringLiteral("Terceiro: ") + Razao_Social_Terceiro + kCR + kCR;
    // A list without rows is left out altogether, title included. At least one block appears,
    // because btnFinalizar_TrocaClick refuses an exchange where both are empty.
    if (!cdsControle_Trocas_NF_Recebimento.isEmpty())
        texto += Bloco_EMail(QStringLiteral("Notas Fiscais de Recebimento: "), cdsControle_Trocas_NF_Recebimento,
                             QStringLiteral("Data_Emissao_NF_Receb"));
    if (!cdsControle_Trocas_NF_Faturamento.isEmpty())
        texto += Bloco_EMail(QStringLiteral("Notas Fiscais de Faturamento: "), cdsControle_Trocas_NF_Faturamento,
                             QStringLiteral("Data_Emissao_NF_Fat"));
    const vx::Decimal saldo = fat_.valor - receb_.valor;
    // The heading already says which way the money goes, so the minus sign of a negative balance
    // is replaced by a space. With 500 out and 620 in, the balance of -120 is printed as 120 under
    // "SALDO A PAGAR". A balance of zero falls under "SALDO A RECEBER".
    if (saldo.isNegative())
        texto += QStringLiteral("SALDO A PAGAR: ") + valorTexto(saldo).replace(QLatin1Char('-'), QLatin1Char(' ')) + kCR + kCR;
    else
        texto += QStringLiteral("SALDO A RECEBER: ") + valorTexto(saldo) + kCR + kCR;
    return texto;
}

bool TfrmPG_Troca::Enviar_Finalizacao_Troca(const QString &Texto, const QString &Assunto, const QString &Para,
                                            const QString &Com_Copia, const QString &Copia_Oculta)
{
    // The time is taken once, so the note and the closing date sent to the server agree to the
    // second.
    const QString momento = vx::now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    QString observacao = QStringLiteral("E-Mail enviado em ") + momento + QStringLiteral(" para ") + Para;
    // Copies are mentioned in the note only when an address was given, although their elements are
    // sent in the command even when blank.
    if (!Com_Copia.trimmed().isEmpty())
        observacao += QStringLiteral(", com cópia para ") + Com_Copia;
    if (!Copia_Oculta.trimmed().isEmpty())
        observacao += QStringLiteral(", com cópia oculta para ") + Copia_Oculta;
    // The record is not edited here. Status 2, the date, the note and the e-mail all travel in one
    // command, and the window shows the outcome when the caller reopens the list.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_troca"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_troca"), cdsPG_Troca.fieldByName(QStringLiteral("ID_Troca"))->asString());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_finalizacao_troca"), momento);
    Adicionar_Elemento_XML(comando, QStringLiteral("observacao_finalizacao"), observacao);
    Adicionar_Elemento_XML(comando, QStringLiteral("email_texto"), Texto);
    Adicionar_Elemento_XML(comando, QStringLiteral("email_enviado_para"), Para);
    Adicionar_Elemento_XML(comando, QStringLiteral("email_com_copia"), Com_Copia);
    Adicionar_Elemento_XML(comando, QStringLiteral("email_copia_oculta"), Copia_Oculta);
    Adicionar_Elemento_XML(comando, QStringLiteral("email_assunto"), Assunto);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_troca"), QStringLiteral("2"));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    // A reply without a root element counts as no answer, and frmMain keeps its earlier result.
    // Otherwise the reply is stored there before it is judged, so it is available after a refusal
    // too. Only the text "N" in validar_ok is a refusal; other replies count as success.
    if (resposta.Xml.documentElement().isNull()) {
        vx::information(QStringLiteral("Objeto Geral_COM não retornou valores, verifique junto ao Administrador !"));
        return false;
    }
    frmMain->Resultado_XML = resposta.Xml;
    if (resposta.Xml.documentElement().firstChildElement(QStringLiteral("validar_ok")).text() == QLatin1String("N")) {
        vx::information(QStringLiteral("Não foi possível efetuar a Finalização da Troca! "));
        return false;
    }
    vx::information(QStringLiteral("Finalização da Troca efetuada com Sucesso! "));
    return true;
}

void TfrmPG_Troca::btnFinalizar_TrocaClick()
{
    // The e-mail and the command are built from the record and the loaded lists, so a pending edit
    // would send values that have not been saved.
    if (Editando()) {
        vx::information(QStringLiteral("Operação não permitida enquanto o registro estiver sendo editado!"));
        return;
    }
    // An exchange already finalised or cancelled carries 2 or 3 and stops here, so it is not
    // closed twice.
    if (cdsPG_Troca.fieldByName(QStringLiteral("ID_Status_Troca"))->asInteger() != 1) {
        vx::information(QStringLiteral("O Status desta Operação de Troca não permite que ela seja Finalizada!"));
        return;
    }
    // Rows in one of the two lists are enough: an exchange with invoices out and no receipts can
    // be finalised, with the whole value as its balance.
    if (cdsControle_Trocas_NF_Faturamento.isEmpty() && cdsControle_Trocas_NF_Recebimento.isEmpty()) {
        vx::information(QStringLiteral("Não foram registradas Notas Fiscais para esta Troca. Impossível efetuar a Finalização."));
        return;
    }
    const QString texto = Montar_EMail_Finalizacao_Troca();
    QString Texto, Assunto, Para, Com_Copia, Copia_Oculta;
    {
        // The dialog lives only inside this block, so its results are copied to the outer
        // variables before it is destroyed. The text comes back from the dialog too, and that copy
        // is the one sent.
        TfrmPG_Envio_EMail mail(this);
        mail.Habilitar_Botao_btnMail_Para = true;
        mail.editAssunto_EMail->setText(QStringLiteral("Finalização de Operação de Troca (") + lblNome_Fantasia->text().trimmed()
                                        + QStringLiteral(")"));
        mail.Email_Texto = texto;
        mail.richObservacao_Finalizado->setPlainText(texto);
        vx::showModal(mail);
        Texto = mail.Email_Texto;
        Assunto = mail.E_Mail_Assunto;
        Para = mail.E_Mail_Para;
        Com_Copia = mail.E_Mail_Com_Copia;
        Copia_Oculta = mail.E_Mail_Copia_Oculta;
    }
    // This runs before the test on the subject, so the table that supplies the names of the
    // responsible users is reloaded even when the user gives up.
    Reabrir_Tabela(cdsCA_Entidade, QStringLiteral("Select * From CA_Entidade"));
    // An empty subject is taken as giving up, and in that case the confirmation is not asked.
    if (Assunto.isEmpty() || !vx::confirm(QStringLiteral("Esta Troca será Finalizada.\rConfirma a Operação?")))
        return;
    if (Enviar_Finalizacao_Troca(Texto, Assunto, Para, Com_Copia, Copia_Oculta)) {
        // The list goes back to the statement of the last search and is reopened with ID_Troca as
        // the key, so that the exchange just closed is read again from the server.
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
        Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Troca"), false);
    }
}

// ---- Cancellation ----

void TfrmPG_Troca::btnCancelar_TrocaClick()
{
    if (Editando()) {
        vx::information(QStringLiteral("Operação não permitida enquanto o registro estiver sendo editado!"));
        return;
    }
    if (cdsPG_Troca.fieldByName(QStringLiteral("ID_Status_Troca"))->asInteger() != 1) {
        vx::information(QStringLiteral("O Status desta Operação de Troca não permite que ela seja Cancelada!"));
        return;
    }
    // The user with identifier 1 may cancel an exchange that already lists invoices.
    if (frmMain->Entidade_Atual != 1 && (!cdsControle_Trocas_NF_Faturamento.isEmpty() || !cdsControle_Trocas_NF_Recebimento.isEmpty())) {
        vx::information(QStringLiteral("Foram registradas Notas Fiscais para esta Operação de Troca. Impossível efetuar o Cancelamento!"));
        return;
    }
    const std::optional<QString> motivo =
        vx::inputBox(QStringLiteral("Motivo do Cancelamento"), QStringLiteral("Informe o motivo do cancelamento: "), QString());
    // No answer and an answer made of blanks are refused alike. The optional is tested first
    // because it may hold no value to trim.
    if (!motivo || motivo->trimmed().isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar o motivo do cancelamento!"));
        return;
    }
    // Cancelling uses the form's own edit path: this call puts the record in edit mode, the four
    // closing fields are written, and btnconfirmarClick saves them and restores the controls.
    // Writing the fields before the edit starts would fail. Status 3 then keeps the exchange from
    // being finalised or cancelled again.
    btnAlterarClick();
    cdsPG_Troca.fieldByName(QStringLiteral("ID_Status_Troca"))->setValue(vx::Value(qint64(3)));
    cdsPG_Troca.fieldByName(QStringLiteral("ID_Resp_Finalizacao"))->setValue(vx::Value(qint64(frmMain->Entidade_Atual)));
    cdsPG_Troca.fieldByName(QStringLiteral("Data_Finalizacao_Troca"))->setAsDateTime(vx::now());
    cdsPG_Troca.fieldByName(QStringLiteral("Observacao_Finalizacao"))->setValue(vx::Value(*motivo));
    btnconfirmarClick();
    // The save reports its outcome through this flag and not by a return value, so success is
    // announced only when it is set.
    if (Atualizacao_OK)
        vx::information(QStringLiteral("Cancelamento efetuado com sucesso!"));
}

void registerWindows_UfrmPG_Troca()
{
    // Callers open the window by this string, as btnProcura_TerceiroClick does with the
    // third-party picker, so changing it here means changing it wherever it is used.
    vx::registerWindow<TfrmPG_Troca>(QStringLiteral("TfrmPG_Troca"));
}
