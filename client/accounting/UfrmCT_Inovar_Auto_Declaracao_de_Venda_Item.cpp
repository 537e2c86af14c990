/*
 * Edits one month's operations for the current company, on top of the standard record form. The
 * constructor lays out the controls and opens a query meant to return no rows; FormShow then
 * reopens the dataset on the month. Moving to or inserting a row runs Atualizar_Dados_Operacao,
 * which reloads the responsible and the customer. The customer lives in the member ID_Terceiro
 * while editing and reaches the row only in btnconfirmarClick. Ano and Mes must be set before
 * FormShow, because the query, inserted rows and the next number are built from them.
 */
#include "client/accounting/UfrmCT_Inovar_Auto_Declaracao_de_Venda_Item.h"

#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item::TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCT_Inovar_Auto_Declaracao_de_Venda_Item"));
    setWindowTitle(QStringLiteral("Inovar Auto - Auto Declaração de Venda Item"));
    Atalhos_Somente_Habilitados = true;

    using FT = vx::FieldType;
    auto form = Formulario(cdsCT_Inovar_Auto_Operacao);
    // These columns have no visible control: afterInsert fills the company, month and responsible,
    // and the confirmation fills ID_Terceiro.
    for (const char *chave : {"ID_Empresa", "Ano", "Mes", "ID_Resp_Inclusao_Alteracao", "ID_Terceiro"})
        form.field({chave, chave, FT::Integer, 0, vx::Hidden});
    form.field({"Operacao", "Operação", FT::Integer, 0, vx::Hidden}); // numbered by the confirm
    {
        auto cliente = form.group(QStringLiteral("gbCliente"), QStringLiteral("Cliente")).row();
        edtCNPJ_CPF_Cliente = cliente.layout().readOnlyText(QStringLiteral("edtCNPJ_CPF_Cliente"), QStringLiteral("CNPJ/CPF"), 18);
        edtRazao_Social_Cliente = cliente.layout().readOnlyText(QStringLiteral("edtRazao_Social_Cliente"), QStringLiteral("Razão Social"), 40);
        btnProcura_Cliente = cliente.layout().button(QStringLiteral("btnProcura_Cliente"), QStringLiteral("..."), [this] { btnProcura_ClienteClick(); });
        // Qt presses an auto-default button when Enter is hit in a dialog; switching it off keeps
        // Enter from opening the customer search.
        btnProcura_Cliente->setAutoDefault(false);
        btnProcura_Cliente->setToolTip(QStringLiteral("Procurar o Cliente"));
        cliente.stretch();
    }
    {
        auto valores = form.group(QStringLiteral("gbValores"), QStringLiteral("Valores"));
        valores.calc({"Valor_Total_Notas_Fiscais", "Valor Total NFs:", FT::BCD})->setDisplayFormat(QStringLiteral("#,##0.00"));
        valores.calc({"Valor_Parcela_Dedutivel", "Valor Parcela Dedutivel:", FT::BCD})->setDisplayFormat(QStringLiteral("#,##0.00"));
    }
    {
        auto inclusao = form.row();
        edtResp_Inclusao = inclusao.layout().readOnlyText(QStringLiteral("edtResp_Inclusao"), QStringLiteral("Resp. Inclusão"), 30);
        inclusao.date({"Data_Inclusao_Alteracao", "Data Inclusão", FT::DateTime})->setReadOnly(true); // filled by the confirm
        inclusao.stretch();
    }

    // Operacao is deliberately left unset here, since a null number is how btnconfirmarClick
    // recognises a new operation. The refresh comes last because it reads the responsible assigned
    // just before it.
    cdsCT_Inovar_Auto_Operacao.afterInsert = [this](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        d.fieldByName(QStringLiteral("Ano"))->setAsInteger(Ano);
        d.fieldByName(QStringLiteral("Mes"))->setAsInteger(Mes);
        d.fieldByName(QStringLiteral("ID_Resp_Inclusao_Alteracao"))->setAsInteger(frmMain->Entidade_Atual);
        Atualizar_Dados_Operacao();
    };
    // Scrolling reloads ID_Terceiro from the row, so a customer picked but not confirmed does not
    // carry over to another operation.
    cdsCT_Inovar_Auto_Operacao.afterScroll = [this](vx::ClientDataSet &) { Atualizar_Dados_Operacao(); };
    // Nothing until the caller has named the month (FormShow).
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Inovar_Auto_Operacao"),
                   QStringLiteral("Select *  From CT_Inovar_Auto_Operacao  Where Ano = 0    and Mes = 0"));
}

void TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item::FormShow()
{
    // property() gives an invalid QVariant for a name that was not set, so a value the caller
    // wrote straight into the member survives. The same holds for Mes and Operacao.
    if (const QVariant v = property("Ano"); v.isValid())
        Ano = v.toUInt();
    if (const QVariant v = property("Mes"); v.isValid())
        Mes = v.toUInt();
    if (const QVariant v = property("Operacao"); v.isValid())
        Operacao = v.toInt();
    ID_Terceiro = 0;
    // For year 2014, month 3 and company 7 the filter reads Ano = 2014, Mes = 3 and ID_Empresa =
    // 7.
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From CT_Inovar_Auto_Operacao  Where Ano = %1    and Mes = %2    and ID_Empresa = %3"
                                         "  Order By Operacao")
                              .arg(vx::sqlNumber(qint64(Ano)), vx::sqlNumber(qint64(Mes)), vx::sqlNumber(frmMain->Empresa_Atual));
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    // The dataset is still open on the constructor's query, so it is closed before the command
    // text changes and opened again to fetch the month.
    cdsCT_Inovar_Auto_Operacao.close();
    cdsCT_Inovar_Auto_Operacao.setCommandText(Sentenca_SQL_Padrao);
    cdsCT_Inovar_Auto_Operacao.open();
    // With 0 no search is made and the dataset stays on the row where open left it.
    if (Operacao > 0)
        cdsCT_Inovar_Auto_Operacao.locate(QStringLiteral("Operacao"), vx::Value(qint64(Operacao)));
    // Refreshes for the row now current, so the display does not depend on open or locate having
    // raised afterScroll.
    Atualizar_Dados_Operacao();
    TfrmPadraoCadastro::FormShow();
}

// The row's responsible and customer; the customer is the one a confirmation keeps until the
// search chooses another.
void TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item::Atualizar_Dados_Operacao()
{
    // Tested before any field is read: with a closed or empty dataset both ids become 0 and the
    // edits go blank.
    const bool vazia = !cdsCT_Inovar_Auto_Operacao.active() || cdsCT_Inovar_Auto_Operacao.isEmpty();
    const int responsavel = vazia ? 0 : int(cdsCT_Inovar_Auto_Operacao.fieldByName(QStringLiteral("ID_Resp_Inclusao_Alteracao"))->asInteger());
    edtResp_Inclusao->setText(responsavel > 0 ? Retornar_Descricao_Entidade(responsavel) : QString());
    ID_Terceiro = vazia ? 0 : qint32(cdsCT_Inovar_Auto_Operacao.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
    Carregar_Cliente_da_Operacao();
}

// The row holds just the customer's id, so document and name are read from PG_Terceiro; an id of 0
// skips the query.
void TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item::Carregar_Cliente_da_Operacao()
{
    const QStringList cliente =
        ID_Terceiro > 0 ? Select_Generico_Linha_Geral(QStringLiteral("Select CNPJ_CPF, Razao_Social  From PG_Terceiro  Where ID_Terceiro = ")
                                                      + vx::sqlNumber(ID_Terceiro))
                        : QStringList();
    edtCNPJ_CPF_Cliente->setText(cliente.isEmpty() ? QString() : Formatar_CNPJ_CPF(cliente.value(0).trimmed()));
    // QStringList::value returns an empty string past the end, so a customer that was not found
    // blanks the name without a separate test.
    edtRazao_Social_Cliente->setText(cliente.value(1).trimmed());
}

void TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item::btnProcura_ClienteClick()
{
    if (!Editando())
        return;
    // Starts at 0 and stays there if the search window closes without giving an id, which leads to
    // the clearing branch below.
    int escolhido = 0;
    QString cnpj, nome;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Terceiro_Grid"), this, {}, [&](QWidget &j) {
        escolhido = j.property("ID_Terceiro_Selecionado").toInt();
        cnpj = j.property("CNPJ_CPF_Selecionado").toString();
        nome = j.property("Razao_Social_Terceiro_Selecionado").toString();
    });
    // Leaving the search without a choice removes the previous customer too; the confirmation then
    // refuses the operation until one is chosen.
    if (escolhido <= 0) {
        ID_Terceiro = 0;
        edtCNPJ_CPF_Cliente->clear();
        edtRazao_Social_Cliente->clear();
        return;
    }
    ID_Terceiro = escolhido;
    edtCNPJ_CPF_Cliente->setText(Formatar_CNPJ_CPF(cnpj.trimmed()));
    edtRazao_Social_Cliente->setText(nome.trimmed());
}

// Text that is not a number converts to 0, so a month without operations starts at 1. With
// operations 1, 2 and 5 stored the result is 6: gaps are not filled.
int TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item::Retornar_Proxima_Operacao() const
{
    const QString maior = Select_Generico_Valor_SCT(
        QStringLiteral("Select Max(Operacao)  From CT_Inovar_Auto_Operacao  Where ID_Empresa = %1    and Ano = %2    and Mes = %3")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(qint64(Ano)), vx::sqlNumber(qint64(Mes))));
    return maior.trimmed().toInt() + 1;
}

void TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Runs before the amounts are read from the dataset, and a false result abandons the
    // confirmation.
    if (!Gravar_Controle_Atual())
        return;
    const auto valor = [this](const char *campo) { return cdsCT_Inovar_Auto_Operacao.fieldByName(QLatin1String(campo))->asDecimal(); };
    if (valor("Valor_Total_Notas_Fiscais") <= vx::Decimal()) {
        vx::information(QStringLiteral("Favor Informar o Valor Total das Notas Fiscais!"));
        return;
    }
    if (valor("Valor_Parcela_Dedutivel") <= vx::Decimal()) {
        vx::information(QStringLiteral("Favor Informar o Valor da Parcela Dedutível!"));
        return;
    }
    if (ID_Terceiro <= 0) {
        vx::information(QStringLiteral("Favor Informar o Cliente!"));
        return;
    }
    // The row is written only after the checks above, so a refused confirmation leaves these
    // fields as they were.
    cdsCT_Inovar_Auto_Operacao.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(ID_Terceiro);
    cdsCT_Inovar_Auto_Operacao.fieldByName(QStringLiteral("Data_Inclusao_Alteracao"))->setAsDateTime(Agora_em_Segundos());
    // An operation being changed keeps its number. Numbering this late also means that an
    // insertion given up before confirming uses none.
    if (vx::Field *numero = cdsCT_Inovar_Auto_Operacao.fieldByName(QStringLiteral("Operacao")); numero->isNull())
        numero->setAsInteger(Retornar_Proxima_Operacao());
    TfrmPadraoCadastro::btnconfirmarClick();
}

void registerWindows_UfrmCT_Inovar_Auto_Declaracao_de_Venda_Item()
{
    // Registers the class under the name by which the window registry opens it, as
    // btnProcura_ClienteClick does with the customer search.
    vx::registerWindow<TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item>(QStringLiteral("TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item"));
}
