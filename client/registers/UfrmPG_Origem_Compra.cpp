/*
 * Builds the purchase origin register: its own fields first, then the tax situation block that the
 * base class adds to the same layout. The constructor does all the work here, and the register is
 * opened once both parts are in place.
 */
#include "client/registers/UfrmPG_Origem_Compra.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Origem_Compra::TfrmPG_Origem_Compra(QWidget *owner) : TfrmCadastro_Situacao_Tributaria(owner)
{
    setObjectName(QStringLiteral("frmPG_Origem_Compra"));
    setWindowTitle(QStringLiteral("Cadastro de Origem de Compra"));
    auto form = Formulario(cdsPG_Origem_Compra);
    // The code is the table's key: asked for before the server would refuse the row.
    form.edit({"ID_Origem_Compra", "Origem Compra", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_Origem_Compra", "Descrição", vx::FieldType::String, 50});
    form.edit({"Descricao_Calculo", "Descrição Cálculo", vx::FieldType::String, 200});
    auto fixos = form.row();
    fixos.calc({"Interest_Aliqu_ICMS_Fixo", "Alíq ICMS Interestadual Fixa", vx::FieldType::BCD});
    fixos.calc({"Interest_Reducao_ICMS_Fixo", "Alíq de Redução ICMS Interestadual Fixa", vx::FieldType::BCD});
    // Two decimals without thousands grouping: a rate of 7 shows as 7.00. The fields exist by now
    // because the calc boxes above declared them.
    for (const char *campo : {"Interest_Aliqu_ICMS_Fixo", "Interest_Reducao_ICMS_Fixo"})
        cdsPG_Origem_Compra.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(QStringLiteral("####0.00"));
    // Called before the stretch, which puts the block directly below the fields and leaves the
    // spare room under it.
    Criar_Situacao_Tributaria(form.layout());
    form.stretch();
    Abrir_Cadastro("Geral", "dspPG_Origem_Compra", "Select *  From PG_Origem_Compra ", Somente_Mensagem_Padrao);
}

void registerWindows_UfrmPG_Origem_Compra()
{
    vx::registerWindow<TfrmPG_Origem_Compra>(QStringLiteral("TfrmPG_Origem_Compra"));
}
