/*
 * Builds the search dialog for gate control records and turns what was typed into a complete
 * select. The constructor lays out the fields and wires the Filtrar button to btnFiltrarClick,
 * which adds one condition per filled field and accepts the dialog. Criteria on the record go
 * straight into the where clause, while criteria on its items become a subquery on
 * PT_Controle_Portao_Item and are also written to the owner's Filtro_Itens. The select is not run
 * here: it is left in Sentenca_SQL.
 */
#include "client/gate/UfrmProcura_PT_Controle_Portao.h"

#include "client/gate/UfrmPT_Controle_Portao.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

TfrmProcura_PT_Controle_Portao::TfrmProcura_PT_Controle_Portao(TfrmPT_Controle_Portao *owner) : QDialog(owner), owner_(owner)
{
    setObjectName(QStringLiteral("frmProcura_PT_Controle_Portao"));
    setWindowTitle(QStringLiteral("Procura de Controle de Portão"));
    vx::FormBuilder form(this);
    edtPlaca = form.field<QLineEdit>(QStringLiteral("Placa"), QStringLiteral("edtPlaca"));
    edtPlaca->setMaxLength(7);
    // Both parts are optional, so ABC or 1234 alone can be typed; the search still compares the
    // plate by equality, not as a prefix. Lower case is let in because the handler below raises
    // it.
    edtPlaca->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,3}[0-9]{0,4}")), edtPlaca));
    QObject::connect(edtPlaca, &QLineEdit::textEdited, edtPlaca, [this](const QString &texto) {
        // setText moves the cursor to the end, so it is called only when the text really changes.
        // It emits textChanged and not textEdited, so the handler does not call itself.
        if (texto != texto.toUpper())
            edtPlaca->setText(texto.toUpper());
    });
    edtSequencial = form.field<QLineEdit>(QStringLiteral("Sequencial"), QStringLiteral("edtSequencial"));
    edtSequencial->setValidator(new QIntValidator(0, 999999999, edtSequencial));
    cbEntrada_Saida = form.field<QComboBox>(QStringLiteral("Entrada / Saída"), QStringLiteral("cbEntrada_Saida"));
    // The blank first entry means no choice. The others are cut to their first letter in
    // btnFiltrarClick, giving the stored E and S.
    cbEntrada_Saida->addItems({QString(), QStringLiteral("Entrada"), QStringLiteral("Saída")});
    edtDescricao = form.field<QLineEdit>(QStringLiteral("Descrição"), QStringLiteral("edtDescricao"));
    edtDescricao->setMaxLength(50);
    auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Data e Hora da Abertura / Fechamento"));
    auto linha = periodo.row();
    edtData_Inicial = linha.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = linha.field(QStringLiteral("Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); })->setDefault(true);
}

void TfrmProcura_PT_Controle_Portao::btnFiltrarClick()
{
    const QString placa = edtPlaca->text().trimmed().toUpper();
    // An empty field converts to 0, so a typed 0 also counts as no criterion.
    const qint64 sequencial = edtSequencial->text().trimmed().toLongLong();
    const QString tipo = cbEntrada_Saida->currentText().left(1);
    const QString descricao = edtDescricao->text().trimmed();
    QString sql = QStringLiteral("Select * From PT_Controle_Portao Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (placa.isEmpty() && sequencial == 0 && tipo.isEmpty() && descricao.isEmpty() && edtData_Inicial->isEmpty()
        && edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos."));
        Sentenca_SQL = sql + QStringLiteral(" Order By ID_Controle_Portao");
        // Drops the item criteria a previous search may have left in the owner.
        owner_->Filtro_Itens = {};
        accept();
        return;
    }
    if (sequencial != 0)
        sql += QStringLiteral(" and Numero_Abertura_Fechamento = ") + vx::sqlNumber(sequencial);
    // Each bound works alone. With 05/01 in both fields the range runs from 00:00:00 to 23:59:59
    // of that day.
    if (!edtData_Inicial->isEmpty())
        sql += QStringLiteral(" and Data_Abertura_Fechamento >= '") + edtData_Inicial->date().toString(QStringLiteral("yyyyMMdd"))
               + QStringLiteral(" 00:00:00'");
    if (!edtData_Final->isEmpty())
        sql += QStringLiteral(" and Data_Abertura_Fechamento <= '") + edtData_Final->date().toString(QStringLiteral("yyyyMMdd"))
               + QStringLiteral(" 23:59:59'");
    TFiltro_Itens filtro{tipo, descricao, placa};
    if (!filtro.Vazio()) {
        QStringList condicoes;
        if (!tipo.isEmpty())
            condicoes << QStringLiteral("Entrada_ou_Saida = ") + vx::sqlText(tipo);
        if (!descricao.isEmpty())
            condicoes << QStringLiteral("Descricao_Item like ") + vx::padraoLike(descricao);
        if (!placa.isEmpty())
            condicoes << QStringLiteral("Placa_do_Veiculo = ") + vx::sqlText(placa);
        // The conditions share one subquery, so a single item must meet them together: a plate
        // entered on one item and an exit on another do not match.
        sql += QStringLiteral(" and ID_Controle_Portao In (Select ID_Controle_Portao From PT_Controle_Portao_Item Where ")
               + condicoes.join(QStringLiteral(" and ")) + QStringLiteral(")");
    }
    Sentenca_SQL = sql + QStringLiteral(" Order By ID_Controle_Portao");
    owner_->Filtro_Itens = filtro;
    accept();
}
