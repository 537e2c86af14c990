/*
 * Builds the windows of the bank-file code registers, each from a description of its table,
 * fields, select and code rule handed to the TfrmCE_Cadastro_Codigo base. Six of them differ only
 * in names and texts, so they share one table, and a class name picks the row. The bank,
 * instruction and float registers have fields or rules of their own and are described separately.
 * Each constructor lets the base take the description first, then adds its own controls and
 * new-row defaults, and calls Abrir last. The function at the end registers the windows by class
 * name.
 */
#include "client/finance/UfrmFI_Cadastros_Bancarios.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <algorithm>
#include <string_view>

namespace {

using FT = vx::FieldType;

// The registers of a typed code and its description, refused on insert when the code exists: a
// row each (the selects written out whole, as the server's check of the client's selects reads
// them).
struct TCodigo_e_Descricao {
    // All members have the same type and the rows fill them by position, so two swapped texts
    // would still compile; keep the order of this line in each row. The pointers refer to string
    // literals, which live as long as the program.
    const char *Classe, *Titulo, *Tabela, *Codigo, *Descricao, *Rotulo, *Sentenca, *Mensagem, *Contagem;
};

// Classe is the search key and must equal the text the window's class passes to its constructor.
// The %1 in Contagem stands for the typed code: with code 7 the first row asks for the count where
// ID_Status_Bordero = 7, and a count above zero means the code is taken.
const TCodigo_e_Descricao kCodigos_e_Descricoes[] = {
    {"TfrmFI_Status_Bordero", "Cadastro do Status do Bordero", "FI_Status_Bordero", "ID_Status_Bordero", "Descr_Status_Bordero", "Descrição",
     "Select * From FI_Status_Bordero", "Status já cadastrado !!!", "Select Count(*) From FI_Status_Bordero Where ID_Status_Bordero = %1"},
    {"TfrmFI_Tipo_Layout", "Cadastro de Tipo de Layout", "FI_Tipo_Layout", "ID_Tipo_Layout", "Descr_Tipo_Layout", "Descrição do Layout",
     "Select * From FI_Tipo_Layout", "Tipo de Layout já cadastrado !!!", "Select Count(*) From FI_Tipo_Layout Where ID_Tipo_Layout = %1"},
    {"TfrmFI_Especie_Banco_Layout", "Cadastro de Espécies de Layout Bancário", "FI_Especie_Banco_Layout", "ID_Especie_Banco_Layout",
     "Descr_Especie_Banco_Layout", "Descrição Espécie Banco Layout", "Select * From FI_Especie_Banco_Layout",
     "Espécie de Layout Bancário já cadastrado !!!", "Select Count(*) From FI_Especie_Banco_Layout Where ID_Especie_Banco_Layout = %1"},
    {"TfrmFI_Layout_Conteudo", "Cadastro de Conteúdo do Layout", "FI_Layout_Conteudo", "ID_Layout_Conteudo", "Descr_Layout_Conteudo", "Descrição",
     "Select * From FI_Layout_Conteudo", "Conteúdo já cadastrado !!!", "Select Count(*) From FI_Layout_Conteudo Where ID_Layout_Conteudo = %1"},
    {"TfrmFI_Tipo_Instrucao_Bancario", "Cadastro Tipo Instrução Bancário", "FI_Tipo_Instrucao_Bancaria", "ID_Tipo_Instrucao_Bancaria",
     "Descr_Tipo_Instrucao_Bancaria", "Descrição ", "Select * From FI_Tipo_Instrucao_Bancaria", "Tipo de Intrução já cadastrado !!!",
     "Select Count(*) From FI_Tipo_Instrucao_Bancaria Where ID_Tipo_Instrucao_Bancaria = %1"},
    {"TfrmFI_Status_Retorno_Bordero", "Cadastro de Status de Retorno de Bordero", "FI_Status_Retorno_Bordero", "ID_Status_Retorno_Bordero",
     "Descr_Status_Retorno_Bordero", "Descrição do Status", "Select * From FI_Status_Retorno_Bordero", "Status já cadastrado !!!",
     "Select Count(*) From FI_Status_Retorno_Bordero Where ID_Status_Retorno_Bordero = %1"},
};

// Turns the row of a class into the full description the base needs. What the rows don't carry is
// fixed here for all six: an integer required code, a description of 50 characters, the code typed
// on insert and the SFI module.
TMembro_Cadastro_Codigo Codigo_e_Descricao(const char *Classe)
{
    // The string_view makes the comparison go by characters; == on two const char pointers would
    // compare addresses, and equal literals need not share one.
    const auto linha = std::find_if(std::begin(kCodigos_e_Descricoes), std::end(kCodigos_e_Descricoes),
                                    [Classe](const TCodigo_e_Descricao &l) { return std::string_view(l.Classe) == Classe; });
    // A class without a row is a programming mistake, so qFatal ends the program with the class
    // name instead of letting the end iterator be read below.
    if (linha == std::end(kCodigos_e_Descricoes))
        qFatal("%s: no row of a code and description register", Classe);
    // One value serves as the field name, the code field and the field focused on insert, so the
    // three can't drift apart.
    const QString codigo = QString::fromLatin1(linha->Codigo);
    // Titles, labels and messages carry accents and are read as UTF-8; through fromLatin1 the "ç"
    // of "Descrição" would become two wrong characters. Class, table, field names and selects are
    // plain ASCII, where Latin-1 gives the same text.
    return {.Classe = QString::fromLatin1(linha->Classe),
            .Titulo = QString::fromUtf8(linha->Titulo),
            .Tabela = QString::fromLatin1(linha->Tabela),
            .Campos = {{{codigo, QStringLiteral("Código"), FT::Integer, 0, vx::Required}},
                       {{QString::fromLatin1(linha->Descricao), QString::fromUtf8(linha->Rotulo), FT::String, 50}}},
            .Sentenca = QString::fromLatin1(linha->Sentenca),
            .Codigo = codigo,
            .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
            .Foco_Inclusao = codigo,
            .Modulo = QStringLiteral("SFI"),
            .Codigo_Existente = {QString::fromUtf8(linha->Mensagem), QString::fromLatin1(linha->Contagem)}};
}

// Kept out of the shared table because it has four fields with their own sizes and sets the last
// flag of Codigo_Existente. Disponivel asks for no control here, since the constructor makes its
// combo.
TMembro_Cadastro_Codigo Membro_Banco()
{
    return {.Classe = QStringLiteral("TfrmFI_Banco"),
            .Titulo = QStringLiteral("Cadastro de Bancos"),
            .Tabela = QStringLiteral("FI_Banco"),
            .Campos = {{{"Numero_Registro_Banco", "Número do Banco", FT::Integer, 0, vx::Required}},
                       {{"Nome_Fantasia_Banco", "Nome Fantasia", FT::String, 40}},
                       {{"Razao_Social_Banco", "Razão Social", FT::String, 60}},
                       {{"Disponivel", "Disponível", FT::String, 1}, TControle_Campo::Nenhum}},
            .Sentenca = QStringLiteral("Select * From FI_Banco"),
            .Codigo = QStringLiteral("Numero_Registro_Banco"),
            .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
            .Foco_Inclusao = QStringLiteral("Numero_Registro_Banco"),
            .Modulo = QStringLiteral("SFI"),
            .Codigo_Existente = {QStringLiteral("Banco já cadastrado !!!"),
                                 QStringLiteral("Select Count(*) From FI_Banco Where Numero_Registro_Banco = %1"), true}};
}

} // namespace

// The base is built from the description first, so cdsCadastro and its Disponivel field exist when
// the body looks the field up.
TfrmFI_Banco::TfrmFI_Banco(QWidget *owner) : TfrmCE_Cadastro_Codigo(owner, Membro_Banco())
{
    cboDisponivel = Formulario_Membro().yesNo(cdsCadastro.fieldByName(QStringLiteral("Disponivel")), QStringLiteral("cboDisponivel"));
    // The user can't change the combo, so a new row gets its value from the handler below.
    cboDisponivel->setEnabled(false);
    // Registered under the field's name, because the description gave this field no control that
    // the base could know.
    Registrar_Controle(QStringLiteral("Disponivel"), cboDisponivel);
    cdsCadastro.onNewRecord = [](vx::ClientDataSet &ds) { ds.fieldByName(QStringLiteral("Disponivel"))->setAsString(QStringLiteral("S")); };
    // Comes after the combo and the new-row handler, so both are in place when Abrir runs.
    Abrir();
}

// Calls Abrir for the whole group, which is why the derived constructors have empty bodies.
// Anything a derived class added in its own body would run after Abrir, too late for a handler or
// control that must be there before it.
TfrmFI_Codigo_e_Descricao::TfrmFI_Codigo_e_Descricao(QWidget *owner, const char *Classe)
    : TfrmCE_Cadastro_Codigo(owner, Codigo_e_Descricao(Classe))
{
    Abrir();
}

// The instruction kind is picked from a list read from FI_Tipo_Instrucao_Bancaria, the table kept
// by TfrmFI_Tipo_Instrucao_Bancario, pairing each kind's code with its description. The code rule
// is Digitado, and neither a focus field nor a count of existing codes is given.
TfrmFI_Instrucao_Bancaria::TfrmFI_Instrucao_Bancaria(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Instrucao_Bancaria",
                                     .Titulo = "Cadastro de Instrução Bancária",
                                     .Tabela = "FI_Instrucao_Bancaria",
                                     .Campos = {{{"ID_Instrucao_Bancaria", "Código", FT::Integer, 0, vx::Required}},
                                                {{"ID_Tipo_Instrucao_Bancaria", "Tipo de Instrução", FT::Integer},
                                                 TControle_Campo::Lista,
                                                 {},
                                                 {"SFI", "dspFI_Tipo_Instrucao_Bancaria",
                                                       "Select * From FI_Tipo_Instrucao_Bancaria",
                                                  "ID_Tipo_Instrucao_Bancaria", "Descr_Tipo_Instrucao_Bancaria"}},
                                                {{"Descr_Instrucao_Bancaria", "Descrição da Instrução", FT::String, 50}}},
                                     .Sentenca = "Select * From FI_Instrucao_Bancaria",
                                     .Codigo = "ID_Instrucao_Bancaria",
                                     .Regra_Codigo = TRegra_Codigo::Digitado,
                                     .Modulo = "SFI"})
{
    Abrir();
}

// The rows are those of one company, the %1 of the select. ID_Empresa is hidden and has no
// control, so the user never fills it, and the focus on insert goes to the description because the
// number is already set.
TfrmFI_Floating::TfrmFI_Floating(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Floating",
                                     .Titulo = "Cadastro de Floating",
                                     .Tabela = "FI_Floating",
                                     .Campos = {{{"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden}, TControle_Campo::Nenhum},
                                                {{"ID_Floating", "Código", FT::Integer}},
                                                {{"Descr_Floating", "Descrição", FT::String, 50}},
                                                {{"Qtde_de_Dias", "Qtde. de Dias", FT::Integer}}},
                                     .Sentenca = "Select * From FI_Floating Where ID_Empresa = %1",
                                     .Codigo = "ID_Floating",
                                     .Regra_Codigo = TRegra_Codigo::Do_Servidor,
                                     .Foco_Inclusao = "Descr_Floating",
                                     .Modulo = "SFI"})
{
    // The company's rules are numbered from its highest plus one; two workstations taking the
    // same number meet the key of the apply.
    cdsCadastro.onNewRecord = [](vx::ClientDataSet &ds) {
        // Read for each new row rather than once at construction, so the row takes the company
        // current at that moment.
        const qint64 empresa = frmMain->Empresa_Atual;
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(empresa);
        // Max over no rows is null, which IsNull turns into 0, so a company's first rule gets 1;
        // with a highest rule of 7 the next gets 8. Gaps left by deleted lower numbers are not
        // reused.
        const QString proximo = Select_Generico_Valor_SFI(QStringLiteral("Select IsNull(Max(ID_Floating), 0) + 1 From FI_Floating Where ID_Empresa = ")
                                                          + vx::sqlNumber(empresa));
        ds.fieldByName(QStringLiteral("ID_Floating"))->setAsInteger(proximo.trimmed().toLongLong());
    };
    Abrir();
}

// Each name given here equals the Classe in that window's description, so keep the two alike when
// renaming.
void registerWindows_UfrmFI_Cadastros_Bancarios()
{
    vx::registerWindow<TfrmFI_Banco>(QStringLiteral("TfrmFI_Banco"));
    // This and the next five windows draw on the shared table. A further one needs a row there, a
    // class passing the same name, and a line here. Their common base has a protected constructor
    // and is not registered, as it can't be created on its own.
    vx::registerWindow<TfrmFI_Status_Bordero>(QStringLiteral("TfrmFI_Status_Bordero"));
    vx::registerWindow<TfrmFI_Tipo_Layout>(QStringLiteral("TfrmFI_Tipo_Layout"));
    vx::registerWindow<TfrmFI_Especie_Banco_Layout>(QStringLiteral("TfrmFI_Especie_Banco_Layout"));
    vx::registerWindow<TfrmFI_Layout_Conteudo>(QStringLiteral("TfrmFI_Layout_Conteudo"));
    vx::registerWindow<TfrmFI_Tipo_Instrucao_Bancario>(QStringLiteral("TfrmFI_Tipo_Instrucao_Bancario"));
    vx::registerWindow<TfrmFI_Status_Retorno_Bordero>(QStringLiteral("TfrmFI_Status_Retorno_Bordero"));
    vx::registerWindow<TfrmFI_Instrucao_Bancaria>(QStringLiteral("TfrmFI_Instrucao_Bancaria"));
    vx::registerWindow<TfrmFI_Floating>(QStringLiteral("TfrmFI_Floating"));
}
