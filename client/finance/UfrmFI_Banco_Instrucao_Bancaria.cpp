/*
 * Maintains the table that holds the code each bank uses for an instruction. The constructor lays
 * out the fields and opens the table through the base window. From then on Mostrar_Descricoes
 * turns the bank and instruction keys of the current row into readable texts, on every scroll and
 * after either search. The searches write only the key into the row; saving is left to the base
 * window.
 */
#include "client/finance/UfrmFI_Banco_Instrucao_Bancaria.h"

#include "client/finance/UfrmProcura_Layouts_Bancarios.h"
#include "client/shell/Select_Generico.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using FT = vx::FieldType;

} // namespace

TfrmFI_Banco_Instrucao_Bancaria::TfrmFI_Banco_Instrucao_Bancaria(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFI_Banco_Instrucao_Bancaria"));
    setWindowTitle(QStringLiteral("Cadastro de Instrução Bancária"));
    auto form = Formulario(cdsFI_Banco_Instrucao_Bancaria);
    form.edit({"Codigo_Instrucao_no_Banco", "Código da Instrução no Banco", FT::String, 10, vx::Required});
    auto banco = form.row();
    banco.edit({"Numero_Registro_Banco", "Banco", FT::Integer, 0, vx::Required});
    btnBanco = banco.layout().button(QStringLiteral("btnBanco"), QStringLiteral("..."), [this] { btnBancoClick(); });
    edtRazao_Social_Banco = banco.layout().readOnlyText(QStringLiteral("edtRazao_Social_Banco"), QStringLiteral("Razão Social"));
    auto instrucao = form.row();
    instrucao.edit({"ID_Instrucao_Bancaria", "Instrução Bancária", FT::Integer, 0, vx::Required});
    btnInstrucao = instrucao.layout().button(QStringLiteral("btnInstrucao"), QStringLiteral("..."), [this] { btnInstrucaoClick(); });
    edtDescr_Instrucao_Bancaria = instrucao.layout().readOnlyText(QStringLiteral("edtDescr_Instrucao_Bancaria"), QStringLiteral("Descrição"));
    form.stretch();
    // Hooked only after both read-only texts exist, since the handler writes to them.
    cdsFI_Banco_Instrucao_Bancaria.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Descricoes(); };
    resize(720, 420);
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Banco_Instrucao_Bancaria"),
                   QStringLiteral("Select * From FI_Banco_Instrucao_Bancaria Order By Numero_Registro_Banco, ID_Instrucao_Bancaria"));
    // Fills the texts even if opening the table caused no scroll.
    Mostrar_Descricoes();
}

void TfrmFI_Banco_Instrucao_Bancaria::Mostrar_Descricoes()
{
    const vx::ClientDataSet &ds = cdsFI_Banco_Instrucao_Bancaria;
    if (!ds.active())
        return;
    // One round trip for both texts. The outer Select has no From, so a key without a match gives
    // a null column rather than a missing row. For instruction 1 and bank 7, value 0 is the
    // description of 1 and value 1 the name of 7.
    const QStringList linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select (Select Descr_Instrucao_Bancaria From FI_Instrucao_Bancaria Where ID_Instrucao_Bancaria = %1),"
                       " (Select Razao_Social_Banco From FI_Banco Where Numero_Registro_Banco = %2)")
            .arg(vx::sqlNumber(ds.fieldByName(QStringLiteral("ID_Instrucao_Bancaria"))->asInteger()), vx::sqlNumber(ds.fieldByName(QStringLiteral("Numero_Registro_Banco"))->asInteger())));
    if (linha.isEmpty())
        return;
    edtDescr_Instrucao_Bancaria->setText(linha.value(0).trimmed());
    edtRazao_Social_Banco->setText(linha.value(1).trimmed());
}

void TfrmFI_Banco_Instrucao_Bancaria::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // Yesno is true while browsing, so the searches are open only during an insert or edit.
    btnBanco->setEnabled(!Yesno);
    btnInstrucao->setEnabled(!Yesno);
}

void TfrmFI_Banco_Instrucao_Bancaria::btnBancoClick()
{
    if (!Editando())
        return;
    // 0 means nothing was chosen; the row then keeps its bank.
    if (const int banco = Codigo_Procurado(this, QStringLiteral("TfrmProcura_Banco"), "Numero_Registro_Banco"); banco != 0)
        cdsFI_Banco_Instrucao_Bancaria.fieldByName(QStringLiteral("Numero_Registro_Banco"))->setAsInteger(banco);
    Mostrar_Descricoes();
}

void TfrmFI_Banco_Instrucao_Bancaria::btnInstrucaoClick()
{
    if (!Editando())
        return;
    // This search window returns its choice under a name different from the field's, so the two
    // strings must not be made alike.
    if (const int instrucao = Codigo_Procurado(this, QStringLiteral("TfrmProcuraFI_Instrucao_Bancaria"), "ID_Instrucao_Bancaria_Selecionada");
        instrucao != 0)
        cdsFI_Banco_Instrucao_Bancaria.fieldByName(QStringLiteral("ID_Instrucao_Bancaria"))->setAsInteger(instrucao);
    Mostrar_Descricoes();
}

void registerWindows_UfrmFI_Banco_Instrucao_Bancaria()
{
    vx::registerWindow<TfrmFI_Banco_Instrucao_Bancaria>(QStringLiteral("TfrmFI_Banco_Instrucao_Bancaria"));
}
