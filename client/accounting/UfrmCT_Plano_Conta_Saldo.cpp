#include "client/accounting/UfrmCT_Plano_Conta_Saldo.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCT_Plano_Conta_Saldo::TfrmCT_Plano_Conta_Saldo(QWidget *owner)
    : TfrmCT_Saldo_Contabil(owner, QStringLiteral("frmCT_Plano_Conta_Saldo"), QStringLiteral("Saldo da Conta Contábil"),
                            QStringLiteral("Gravar"), QStringLiteral("Impossível efetuar alterações "))
{
    for (const char *oculto : {"ID_Empresa", "ID_Conta_Contabil"})
        cdsCT_Ano_Mes_Saldo.fieldByName(QString::fromLatin1(oculto))->setVisible(false);
    Definir_Colunas({"Ano", "Mes", "Saldo_Inicial", "Informado_Manualmente"});
}

// Only the periods of available years; the code, a whole number, enters as a quoted text.
void TfrmCT_Plano_Conta_Saldo::Abrir_Saldos()
{
    vx::takeProperty(this, "ID_Empresa", ID_Empresa);
    vx::takeProperty(this, "ID_Conta_Contabil", ID_Conta_Contabil);
    cdsCT_Ano_Mes_Saldo.close();
    cdsCT_Ano_Mes_Saldo.setCommandText(
        QStringLiteral("Select A.*  From CT_Ano_Mes_Saldo A  Where A.ID_Empresa = ") + vx::sqlNumber(ID_Empresa)
        + QStringLiteral("   and A.ID_Conta_Contabil = ") + vx::sqlText(QString::number(ID_Conta_Contabil))
        + QStringLiteral("   and (Select Count(*)  From CT_Ano B  Where B.Ano = A.Ano    and B.Disponivel = ")
        + vx::sqlText(QStringLiteral("S")) + QStringLiteral(") > 0"));
    cdsCT_Ano_Mes_Saldo.open();
}

// A new balance of the account, entered by hand (the pick list's first item); the year, the
// month and the balance are typed and tested only when saved.
void TfrmCT_Plano_Conta_Saldo::Incluir1Click()
{
    Incluir_Saldo({{"ID_Empresa", vx::Value(ID_Empresa)},
                   {"ID_Conta_Contabil", vx::Value(QString::number(ID_Conta_Contabil))},
                   {"Informado_Manualmente", vx::Value(QStringLiteral("S"))}});
}

// The period typed in the row itself.
std::pair<int, int> TfrmCT_Plano_Conta_Saldo::Periodo_da_Alteracao() const
{
    return {int(cdsCT_Ano_Mes_Saldo.fieldByName(QStringLiteral("Ano"))->asInteger()),
            int(cdsCT_Ano_Mes_Saldo.fieldByName(QStringLiteral("Mes"))->asInteger())};
}

void TfrmCT_Plano_Conta_Saldo::Antes_de_Gravar()
{
    vx::Field *manual = cdsCT_Ano_Mes_Saldo.fieldByName(QStringLiteral("Informado_Manualmente"));
    manual->setAsString(manual->asString().toUpper());
}

void registerWindows_UfrmCT_Plano_Conta_Saldo()
{
    vx::registerWindow<TfrmCT_Plano_Conta_Saldo>(QStringLiteral("TfrmCT_Plano_Conta_Saldo"));
}
