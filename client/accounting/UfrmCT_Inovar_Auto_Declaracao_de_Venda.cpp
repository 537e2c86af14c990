/*
 * Maintains the Inovar Auto sales declarations of the current company, with a read-only grid of
 * the operations that belong to the declaration shown. The constructor opens the lists for company
 * 0, and FormShow then loads the current company's records. Each move to another record fires
 * afterScroll, which reads again the months, the operations and the name of whoever included it.
 * Adding and confirming extend the base form's steps with the company, the person and the date.
 * Operations are handled in a separate dialog, opened by a double click on the grid.
 */
#include "client/accounting/UfrmCT_Inovar_Auto_Declaracao_de_Venda.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/UfrmCT_Inovar_Auto_Declaracao_de_Venda_Item.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Consultas.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>

// The order of the steps matters: the year and month lists are opened before the lookups that show
// them, and the operations dataset is opened before afterScroll is set, since that handler reopens
// it.
TfrmCT_Inovar_Auto_Declaracao_de_Venda::TfrmCT_Inovar_Auto_Declaracao_de_Venda(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCT_Inovar_Auto_Declaracao_de_Venda"));
    setWindowTitle(QStringLiteral("Inovar Auto - Auto Declaração de Venda"));
    Abrir_Anos_Contabeis_Disponiveis(cdsCT_Ano);
    // No year is chosen yet; 0 stands for that here and in the year lookup below.
    Carregar_Meses(0);

    using FT = vx::FieldType;
    auto form = Formulario(cdsCT_Inovar_Auto);
    // Hidden from the user but part of the record: btnIncluirClick and btnconfirmarClick fill
    // these two fields.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", FT::Integer, 0, vx::Hidden});
    {
        auto empresa = form.group(QStringLiteral("gbEmpresa"), QStringLiteral("Empresa")).row();
        // These two boxes are not fields of the declaration; FormShow fills them from PG_Empresa.
        edtCNPJ_Empresa = empresa.layout().readOnlyText(QStringLiteral("edtCNPJ_Empresa"), QStringLiteral("CNPJ"), 16);
        edtRazao_Social_Empresa =
            empresa.layout().readOnlyText(QStringLiteral("edtRazao_Social_Empresa"), QStringLiteral("Razão Social"), 40);
        empresa.stretch();
    }
    {
        auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período")).row();
        RxDBLkpCAno = periodo.lookup({"Ano", "Ano:", FT::Integer}, cdsCT_Ano, QStringLiteral("Ano"), QStringLiteral("Ano"), QStringLiteral("RxDBLkpCAno"));
        dblkpMes = periodo.lookup({"Mes", "Mes:", FT::Integer}, cdsCT_Ano_Mes, QStringLiteral("Mes"), QStringLiteral("Nome_do_Mes"),
                                  QStringLiteral("dblkpMes"));
        periodo.stretch();
        // The months listed depend on the year, so the list is refilled at each change. This is
        // also what fills it while a new declaration is typed.
        RxDBLkpCAno->onChange = [this] { Carregar_Meses(RxDBLkpCAno->isEmptyValue() ? 0 : RxDBLkpCAno->keyValue().toInt()); };
    }
    {
        auto inclusao = form.row();
        edtResp_Inclusao = inclusao.layout().readOnlyText(QStringLiteral("edtResp_Inclusao"), QStringLiteral("Resp. Inclusão"), 30);
        inclusao.date({"Data_Inclusao", "Data Inclusão", FT::DateTime})->setReadOnly(true); // filled by the confirm
        inclusao.stretch();
    }

    dsCT_Inovar_Auto_Operacao.setDataSet(&cdsCT_Inovar_Auto_Operacao);
    dbgOperacoes = form.group(QStringLiteral("gbOperacoes"), QStringLiteral("Operações"))
                       .layout()
                       .add(QStringLiteral("dbgOperacoes"), new vx::DBGrid(&dsCT_Inovar_Auto_Operacao), QStringLiteral("Operações"));
    // Nothing is edited in the grid itself; the double click opens the dialog for that.
    dbgOperacoes->setReadOnly(true);
    dbgOperacoes->setColumns({{QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ")},
                              {QStringLiteral("Razao_Social"), QStringLiteral("Razao Social")},
                              {QStringLiteral("Valor_Total_Notas_Fiscais"), QStringLiteral("Valor Total NF's"), 0, true, {}, QStringLiteral("0.00")},
                              {QStringLiteral("Valor_Parcela_Dedutivel"), QStringLiteral("Valor Parc. Dedutível"), 0, true, {}, QStringLiteral("0.00")}});
    dbgOperacoes->onDoubleClick = [this] { dbgOperacoesDblClick(); };
    // Asks for company 0 so that the columns exist before any declaration is shown. The Select
    // must bring the same columns as the one in Carregar_Operacoes, because the grid is set up on
    // them.
    Abrir_Tabela(cdsCT_Inovar_Auto_Operacao, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"),
                 QStringLiteral("Select O.Operacao, T.CNPJ_CPF, T.Razao_Social, O.Valor_Total_Notas_Fiscais, O.Valor_Parcela_Dedutivel"
                                "  From CT_Inovar_Auto_Operacao O, PG_Terceiro T  Where T.ID_Terceiro = O.ID_Terceiro    and O.ID_Empresa = 0"));

    // Set before Abrir_Cadastro, so that the handler is in place when the declarations are opened.
    cdsCT_Inovar_Auto.afterScroll = [this](vx::ClientDataSet &) {
        Carregar_Operacoes();
        Mostrar_Responsavel_Inclusao();
    };
    // An empty list until the window is shown for the current company.
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Inovar_Auto"), QStringLiteral("Select *  From CT_Inovar_Auto  Where ID_Empresa = 0"));
}

// Reads everything that depends on the current company at each showing, not in the constructor, so
// a change of company between two showings is picked up.
void TfrmCT_Inovar_Auto_Declaracao_de_Venda::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    const QStringList empresa = Select_Generico_Linha_Geral(
        QStringLiteral("Select CNPJ_Empresa, Razao_Social_Empresa  From PG_Empresa  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    edtCNPJ_Empresa->setText(empresa.value(0).trimmed());
    edtRazao_Social_Empresa->setText(empresa.value(1).trimmed());
    Abrir_Anos_Contabeis_Disponiveis(cdsCT_Ano);
    // The same text goes into both sentences and into the dataset, so that a reopening from either
    // one stays on this company.
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From CT_Inovar_Auto  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                          + QStringLiteral("  Order By Ano, Mes");
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    cdsCT_Inovar_Auto.close();
    cdsCT_Inovar_Auto.setCommandText(Sentenca_SQL_Padrao);
    cdsCT_Inovar_Auto.open();
    // Called directly as well, so that the grid and the name do not depend on afterScroll being
    // fired for a company without declarations.
    Carregar_Operacoes();
    Mostrar_Responsavel_Inclusao();
}

// Gives 0 when the dataset is closed or has no record, which spares the callers that test.
// Carregar_Operacoes then simply asks for company, year and month 0.
int TfrmCT_Inovar_Auto_Declaracao_de_Venda::Inteiro(const char *Campo) const
{
    if (!cdsCT_Inovar_Auto.active() || cdsCT_Inovar_Auto.isEmpty())
        return 0;
    return int(cdsCT_Inovar_Auto.fieldByName(QLatin1String(Campo))->asInteger());
}

// The months of the year shown, so that a declaration of any year names its month.
void TfrmCT_Inovar_Auto_Declaracao_de_Venda::Carregar_Meses(int Ano)
{
    Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, Ano);
}

void TfrmCT_Inovar_Auto_Declaracao_de_Venda::Mostrar_Responsavel_Inclusao()
{
    const int responsavel = Inteiro("ID_Resp_Inclusao");
    // With no person recorded the box is cleared, so the name from the record shown before does
    // not remain.
    edtResp_Inclusao->setText(responsavel > 0 ? Retornar_Descricao_Entidade(responsavel) : QString());
}

void TfrmCT_Inovar_Auto_Declaracao_de_Venda::Carregar_Operacoes()
{
    // During an insert the month list belongs to the year lookup's onChange, so it is left alone
    // here.
    if (cdsCT_Inovar_Auto.state() != vx::DataSetState::Insert)
        Carregar_Meses(Inteiro("Ano"));
    // Company, year and month together tie the operations to their declaration; leaving one out
    // would mix in rows of others.
    Reabrir_Tabela(cdsCT_Inovar_Auto_Operacao,
                   QStringLiteral("Select O.Operacao, T.CNPJ_CPF, T.Razao_Social, O.Valor_Total_Notas_Fiscais, O.Valor_Parcela_Dedutivel"
                                  "  From CT_Inovar_Auto_Operacao O, PG_Terceiro T"
                                  "  Where T.ID_Terceiro = O.ID_Terceiro    and O.ID_Empresa = %1    and O.Ano = %2    and O.Mes = %3"
                                  "  Order By O.Operacao")
                       .arg(vx::sqlNumber(Inteiro("ID_Empresa")), vx::sqlNumber(Inteiro("Ano")), vx::sqlNumber(Inteiro("Mes"))));
    // The number the grid does not show, named for any message about it.
    if (vx::Field *numero = cdsCT_Inovar_Auto_Operacao.findField(QStringLiteral("Operacao")))
        numero->setDisplayLabel(QStringLiteral("Operação"));
}

void TfrmCT_Inovar_Auto_Declaracao_de_Venda::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base click may end without a new record. Going on would then write the person into an
    // existing declaration.
    if (cdsCT_Inovar_Auto.state() != vx::DataSetState::Insert)
        return;
    cdsCT_Inovar_Auto.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
    // Setting the field does not move to another record, so afterScroll does not refresh the name
    // and it is shown here.
    edtResp_Inclusao->setText(Retornar_Descricao_Entidade(frmMain->Entidade_Atual));
}

void TfrmCT_Inovar_Auto_Declaracao_de_Venda::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Comes before the tests on Ano and Mes, so that they see what the current control holds. A
    // refusal ends the confirm with the record still being edited.
    if (!Gravar_Controle_Atual())
        return;
    if (cdsCT_Inovar_Auto.fieldByName(QStringLiteral("Ano"))->isNull()) {
        vx::information(QStringLiteral("Favor Informar o Ano!"));
        return;
    }
    if (cdsCT_Inovar_Auto.fieldByName(QStringLiteral("Mes"))->isNull()) {
        vx::information(QStringLiteral("Favor Informar o Mês!"));
        return;
    }
    // Company and date are set only for a new declaration, so a later change keeps the stored
    // ones. The date is the moment of the confirm, not of the start of the insert.
    if (cdsCT_Inovar_Auto.state() == vx::DataSetState::Insert) {
        cdsCT_Inovar_Auto.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        cdsCT_Inovar_Auto.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(Agora_em_Segundos());
    }
    // The base confirm comes last, once the record has all its values.
    TfrmPadraoCadastro::btnconfirmarClick();
}

void TfrmCT_Inovar_Auto_Declaracao_de_Venda::dbgOperacoesDblClick()
{
    // Refused while the declaration is being edited, and when there is no record or no year to
    // pass to the dialog.
    if (Editando() || cdsCT_Inovar_Auto.isEmpty() || cdsCT_Inovar_Auto.fieldByName(QStringLiteral("Ano"))->isNull())
        return;
    {
        TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item item(this);
        item.Ano = quint32(Inteiro("Ano"));
        item.Mes = quint32(Inteiro("Mes"));
        // With an empty grid the dialog gets 0, meaning that no existing operation was picked.
        item.Operacao = cdsCT_Inovar_Auto_Operacao.isEmpty()
                            ? 0
                            : qint32(cdsCT_Inovar_Auto_Operacao.fieldByName(QStringLiteral("Operacao"))->asInteger());
        vx::showModal(item);
    }
    // The operations may have changed in the dialog, so they are read again however it was closed.
    Carregar_Operacoes();
}

// Makes the form known to the window registry under this text, which has to be changed by hand if
// the class is renamed.
void registerWindows_UfrmCT_Inovar_Auto_Declaracao_de_Venda()
{
    vx::registerWindow<TfrmCT_Inovar_Auto_Declaracao_de_Venda>(QStringLiteral("TfrmCT_Inovar_Auto_Declaracao_de_Venda"));
}
