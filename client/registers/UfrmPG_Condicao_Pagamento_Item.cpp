/*
 * Edits the instalments of one payment condition, whose code comes from the opener. The
 * constructor opens the register while the code is still 0; FormShow then takes the real code and
 * reads again, so the code must be given before the window is shown. Filtro_Condicao serves the
 * list, the numbering of new instalments and the percentage check, which keeps the three on the
 * same condition and company. A confirm reaches the base save only after that check has passed.
 */
#include "client/registers/UfrmPG_Condicao_Pagamento_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Condicao_Pagamento_Item::TfrmPG_Condicao_Pagamento_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Condicao_Pagamento_Item"));
    setWindowTitle(QStringLiteral("Itens de Condição"));
    auto form = Formulario(cdsPG_Condicao_Pagamento_Item);
    form.field({"ID_Condicao_Pagamento", "Condição", vx::FieldType::Integer, 0, vx::Hidden});
    // Numbered by the window, never typed.
    form.edit({"ID_Condicao_Pagamento_Item", "Item", vx::FieldType::Integer})->setReadOnly(true);
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    form.edit({"Qtde_Dias_Pagamento", "Qtde Dias", vx::FieldType::Integer, 0, vx::Required});
    form.calc({"Percentual_Pagamento", "Percentual", vx::FieldType::BCD, 0, vx::Required});
    form.stretch();
    vx::ClientDataSet &cds = cdsPG_Condicao_Pagamento_Item;
    cds.fieldByName(QStringLiteral("Qtde_Dias_Pagamento"))->setDisplayFormat(QStringLiteral("##"));
    cds.fieldByName(QStringLiteral("Percentual_Pagamento"))->setPrecision(18, 2);
    cds.fieldByName(QStringLiteral("Percentual_Pagamento"))->setDisplayFormat(QStringLiteral("##0.00"));
    cds.onNewRecord = [this](vx::ClientDataSet &) { Novo_Registro(); };
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Condicao_Pagamento_Item"),
                   QStringLiteral("Select *  From PG_Condicao_Pagamento_Item") + Filtro_Condicao());
}

QString TfrmPG_Condicao_Pagamento_Item::Filtro_Condicao() const
{
    return QStringLiteral("  Where ID_Condicao_Pagamento = %1   and ID_Empresa = %2")
        .arg(vx::sqlNumber(ID_Condicao_Pagamento), vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmPG_Condicao_Pagamento_Item::FormShow()
{
    // A property set by the opener replaces the public member; without one, the value assigned to
    // the member stands.
    if (const QVariant id = vx::takeProperty(this, "ID_Condicao_Pagamento"); id.isValid())
        ID_Condicao_Pagamento = id.toInt();
    TfrmPadraoCadastro::FormShow();
    // The constructor's select was built with code 0, so both the default and the current sentence
    // are replaced. Otherwise a later reopening from either of them would lose this condition.
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From PG_Condicao_Pagamento_Item") + Filtro_Condicao();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPG_Condicao_Pagamento_Item, Sentenca_SQL_Padrao);
}

void TfrmPG_Condicao_Pagamento_Item::Novo_Registro()
{
    vx::ClientDataSet &cds = cdsPG_Condicao_Pagamento_Item;
    cds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    cds.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->setAsInteger(ID_Condicao_Pagamento);
    // The number follows the highest saved one: after 1, 2 and 4 comes 5, and the gap at 3 is not
    // filled. For a condition without instalments Max is null, Isnull makes it 0 and the result is
    // 1.
    const QString proximo = Select_Generico_Valor_Geral(
        QStringLiteral("Select Isnull(Max(ID_Condicao_Pagamento_Item), 0) + 1  From PG_Condicao_Pagamento_Item") + Filtro_Condicao());
    // An answer that is not a number counts as 1.
    cds.fieldByName(QStringLiteral("ID_Condicao_Pagamento_Item"))->setAsInteger(vx::strToIntDef(proximo, 1));
}

void TfrmPG_Condicao_Pagamento_Item::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The item number is read-only, so typing starts at the days. The box is found by its object
    // name, which contains the field name; the two have to change together.
    if (Editando())
        findChild<QWidget *>(QStringLiteral("dbedtQtde_Dias_Pagamento"))->setFocus();
}

void TfrmPG_Condicao_Pagamento_Item::btnconfirmarClick()
{
    // The focused box is written to its field first, because the check reads the percentage from
    // the field. If either step fails, nothing is sent and the typed values stay.
    if (!Gravar_Controle_Atual() || !Verificar_Soma_Percentuais())
        return;
    TfrmPadraoCadastro::btnconfirmarClick();
}

bool TfrmPG_Condicao_Pagamento_Item::Verificar_Soma_Percentuais()
{
    const vx::ClientDataSet &cds = cdsPG_Condicao_Pagamento_Item;
    // Sums the saved instalments except this one, whose old value must not count beside the new.
    // With 50 and 30 saved, changing the 30 to 50 gives 50 + 50 = 100 and passes, while 60 gives
    // 110 and is refused.
    const QString outros = Select_Generico_Valor_Geral(
        QStringLiteral("Select Isnull(Sum(Percentual_Pagamento), 0)  From PG_Condicao_Pagamento_Item") + Filtro_Condicao()
        + QStringLiteral("   and ID_Condicao_Pagamento_Item <> ")
        + vx::sqlNumber(cds.fieldByName(QStringLiteral("ID_Condicao_Pagamento_Item"))->asInteger()));
    if (outros.trimmed().isEmpty())
        return true;
    const vx::Decimal soma = vx::strToDecimal(outros) + cds.fieldByName(QStringLiteral("Percentual_Pagamento"))->asDecimal();
    // Totals below 100 have to pass because instalments are saved one at a time: the first half of
    // a 50 and 50 condition stands at 50.
    if (soma <= vx::Decimal(100))
        return true;
    vx::information(QStringLiteral("Soma das Porcentagens deve ser 100!"));
    return false;
}

void registerWindows_UfrmPG_Condicao_Pagamento_Item()
{
    vx::registerWindow<TfrmPG_Condicao_Pagamento_Item>(QStringLiteral("TfrmPG_Condicao_Pagamento_Item"));
}
