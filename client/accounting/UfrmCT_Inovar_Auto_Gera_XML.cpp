/*
 * Shows a month's operations for a group of companies and writes them to an XML file. Tree and
 * file are both built from cdsOperacoes, which Atualizar_Arvore_Operacoes fills again when the
 * year or month changes and once more when the file is generated. Both loops over it start a new
 * company when the CNPJ differs from the previous row's, so they depend on the query returning
 * each company's rows together. The year comes first, since choosing it loads the list of months.
 */
#include "client/accounting/UfrmCT_Inovar_Auto_Gera_XML.h"

#include "client/accounting/Inovar_Auto_XML.h"
#include "client/accounting/Periodo_Contabil.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

TfrmCT_Inovar_Auto_Gera_XML::TfrmCT_Inovar_Auto_Gera_XML(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Inovar_Auto_Gera_XML"));
    setWindowTitle(QStringLiteral("Inovar Auto - Gera XML"));
    // Only the connection and provider are fixed here; the statement depends on the chosen period
    // and is set at each refresh.
    cdsOperacoes.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Inovar_Auto_Operacao"));

    vx::FormBuilder form(this);
    {
        auto grupo = form.row();
        grupo.label(QStringLiteral("lblGrupo"), QStringLiteral("Grupo:"));
        lblGrupo_Empresa = grupo.label(QStringLiteral("lblGrupo_Empresa"), QString());
        grupo.stretch();
    }
    const Periodo_Contabil periodo = Montar_Periodo_Contabil(form, cdsCT_Ano, cdsCT_Ano_Mes, false);
    RxDBLkpCAno = periodo.Ano;
    RxDBLkpCAno->setObjectName(QStringLiteral("RxDBLkpCAno"));
    dblkpMes = periodo.Mes;
    // The months are reloaded before the refresh because they belong to the year. If the month box
    // is blank after that, the refresh returns without querying.
    RxDBLkpCAno->onChange = [this] {
        if (RxDBLkpCAno->currentText().trimmed().isEmpty())
            return;
        Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, RxDBLkpCAno->keyValue().toInt());
        Atualizar_Arvore_Operacoes();
    };
    dblkpMes->onChange = [this] { Atualizar_Arvore_Operacoes(); };
    {
        auto opcoes = form.row();
        cbRetificadora = opcoes.field(QStringLiteral("Retificadora:"), QStringLiteral("cbRetificadora"), new QComboBox);
        cbRetificadora->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
        // Index 1 is "Não", so a rectifying declaration has to be chosen on purpose.
        cbRetificadora->setCurrentIndex(1);
        edtNome_Arquivo = opcoes.field(QStringLiteral("Nome Arquivo:"), QStringLiteral("edtNome_Arquivo"), new vx::DirectoryEdit);
        edtNome_Arquivo->setSaveFile(QStringLiteral("XML - Inovar Auto"), QStringLiteral("Txt"), QStringLiteral("Arquivo XML|*.XML"));
        edtNome_Arquivo->browseButton()->setToolTip(QStringLiteral("Escolher o arquivo XML a ser gerado"));
        // Wide enough for 40 letters W, which leaves room for a long path.
        edtNome_Arquivo->lineEdit()->setMinimumWidth(edtNome_Arquivo->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('W'))));
    }
    TreeOperacoes = form.group(QStringLiteral("gbOperacoes"), QStringLiteral("Operações"))
                        .add(QStringLiteral("TreeOperacoes"), new QTreeWidget, QStringLiteral("Operações"));
    TreeOperacoes->setHeaderHidden(true);
    TreeOperacoes->setMinimumSize(720, 320);
    auto botoes = form.row();
    botoes.stretch();
    btnGerar_XML = botoes.button(QStringLiteral("btnGerar_XML"), QStringLiteral("&Gerar XML"), [this] { vx::guarded([this] { btnGerar_XMLClick(); }); });
    btnGerar_XML->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    btnGerar_XML->setToolTip(QStringLiteral("Gerar o arquivo XML da Auto Declaração de Venda"));
}

void TfrmCT_Inovar_Auto_Gera_XML::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown; the flag limits the query for the
    // group's name to the first one.
    if (Mostrado)
        return;
    Mostrado = true;
    lblGrupo_Empresa->setText(Select_Generico_Valor_SCT(QStringLiteral("Select G.Descricao_Empresa_Grupo  From PG_Empresa_Grupo G, PG_Empresa E"
                                                                       "  Where G.ID_Empresa_Grupo = E.ID_Empresa_Grupo    and E.ID_Empresa = ")
                                                        + vx::sqlNumber(frmMain->Empresa_Atual))
                                  .trimmed());
}

// Looks at the text displayed in the boxes, not at their keys: a blank box counts as nothing
// chosen.
bool TfrmCT_Inovar_Auto_Gera_XML::Periodo_Escolhido() const
{
    return !RxDBLkpCAno->currentText().trimmed().isEmpty() && !dblkpMes->currentText().trimmed().isEmpty();
}

// The subquery turns the current company into its group, so the rows cover the group's other
// companies as well. The joins are inner: an operation whose company or customer has no matching
// record is not returned. Keep ID_Empresa first in the order, or a company could appear as several
// nodes and several declarants.
QString TfrmCT_Inovar_Auto_Gera_XML::Montar_Sentenca_Operacoes() const
{
    return QStringLiteral("Select E.CNPJ_Empresa, E.Razao_Social_Empresa, T.Razao_Social as Razao_Social_Cliente, T.CNPJ_CPF as CNPJ_CPF_Cliente,"
                          " O.Valor_Total_Notas_Fiscais, O.Valor_Parcela_Dedutivel"
                          "  From CT_Inovar_Auto_Operacao O, PG_Empresa E, PG_Terceiro T"
                          "  Where E.ID_Empresa = O.ID_Empresa    and T.ID_Terceiro = O.ID_Terceiro"
                          "    and E.ID_Empresa_Grupo = (Select G.ID_Empresa_Grupo  From PG_Empresa G  Where G.ID_Empresa = %1)"
                          "    and O.Ano = %2    and O.Mes = %3"
                          "  Order By O.ID_Empresa, O.Operacao")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(RxDBLkpCAno->keyValue().toInt()), vx::sqlNumber(dblkpMes->keyValue().toInt()));
}

void TfrmCT_Inovar_Auto_Gera_XML::Atualizar_Arvore_Operacoes()
{
    // Also protects the statement, which takes the keys of both boxes.
    if (!Periodo_Escolhido())
        return;
    cdsOperacoes.close();
    cdsOperacoes.setCommandText(Montar_Sentenca_Operacoes());
    cdsOperacoes.open();
    // clear() deletes the old items. The new ones belong to the tree or to their company's node,
    // so nothing here frees them.
    TreeOperacoes->clear();
    QTreeWidgetItem *empresa = nullptr;
    QString anterior;
    const auto texto = [this](const char *campo) { return cdsOperacoes.fieldByName(QLatin1String(campo))->asString().trimmed(); };
    const auto valor = [this](const char *campo) {
        return vx::formatFloat(QStringLiteral("#,###,##0.00"), cdsOperacoes.fieldByName(QLatin1String(campo))->asDecimal());
    };
    for (cdsOperacoes.first(); !cdsOperacoes.eof(); cdsOperacoes.next()) {
        // The null test makes the first row open a node whatever its CNPJ. Rows of companies A, A,
        // B give two nodes, with two children and one.
        if (!empresa || texto("CNPJ_Empresa") != anterior) {
            anterior = texto("CNPJ_Empresa");
            empresa = new QTreeWidgetItem(TreeOperacoes, {anterior + Remover_Acentos(texto("Razao_Social_Empresa"))});
        }
        new QTreeWidgetItem(empresa, {texto("Razao_Social_Cliente") + QStringLiteral(" - ") + texto("CNPJ_CPF_Cliente")
                                      + QStringLiteral(" - Total NFs: R$ ") + valor("Valor_Total_Notas_Fiscais")
                                      + QStringLiteral(" -  VL. Parc. Dedutível: R$ ") + valor("Valor_Parcela_Dedutivel")});
    }
    // Has to follow the loop, as it expands the items that exist at the time of the call.
    TreeOperacoes->expandAll();
}

void TfrmCT_Inovar_Auto_Gera_XML::btnGerar_XMLClick()
{
    // Year, month and file name are tested one by one, so that the user is told which one is
    // missing.
    if (RxDBLkpCAno->currentText().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Favor Informar o Ano!"));
        return;
    }
    if (dblkpMes->currentText().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Favor Informar o Mês!"));
        return;
    }
    const QString arquivo = edtNome_Arquivo->text().trimmed();
    if (arquivo.isEmpty()) {
        vx::information(QStringLiteral("Favor Informar o Nome do Arquivo à ser Gerado!"));
        return;
    }
    // Queries again so that the file takes the rows as stored now, not as they were when the
    // period was picked. Year and month were checked above, so this call does not return early,
    // and the empty test below refers to the chosen period.
    Atualizar_Arvore_Operacoes();
    if (cdsOperacoes.isEmpty()) {
        vx::information(QStringLiteral("Não há dados neste mês/ano para criar o XML!"));
        return;
    }
    std::vector<Declarante_Inovar_Auto> declarantes;
    const auto texto = [this](const char *campo) { return cdsOperacoes.fieldByName(QLatin1String(campo))->asString().trimmed(); };
    for (cdsOperacoes.first(); !cdsOperacoes.eof(); cdsOperacoes.next()) {
        // empty() is tested first because back() is not valid on an empty vector. Rows of A, A, B
        // give two declarants, the first with two operations.
        if (declarantes.empty() || declarantes.back().CNPJ_Empresa != texto("CNPJ_Empresa"))
            declarantes.push_back({texto("Razao_Social_Empresa"), texto("CNPJ_Empresa"), {}});
        // After the test above, back() is the company of the current row. The amounts go in as
        // decimals, not as the formatted text shown in the tree.
        declarantes.back().Operacoes.push_back({texto("Razao_Social_Cliente"), texto("CNPJ_CPF_Cliente"),
                                                cdsOperacoes.fieldByName(QStringLiteral("Valor_Total_Notas_Fiscais"))->asDecimal(),
                                                cdsOperacoes.fieldByName(QStringLiteral("Valor_Parcela_Dedutivel"))->asDecimal()});
    }
    // The flag compares the text of the box, so "Sim" here must match the item added in the
    // constructor; with another label the comparison would be false. The month is passed before
    // the year.
    Gravar_XML_Inovar_Auto(arquivo, Montar_XML_Inovar_Auto(cbRetificadora->currentText() == QLatin1String("Sim"), dblkpMes->keyValue().toInt(),
                                                           RxDBLkpCAno->keyValue().toInt(), declarantes, Namespace_Inovar_Auto()));
    vx::information(QStringLiteral("Arquivo Criado com Sucesso!"));
}

void registerWindows_UfrmCT_Inovar_Auto_Gera_XML()
{
    // Makes the window available to the registry under its class name.
    vx::registerWindow<TfrmCT_Inovar_Auto_Gera_XML>(QStringLiteral("TfrmCT_Inovar_Auto_Gera_XML"));
}
