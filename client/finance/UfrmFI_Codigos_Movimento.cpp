/*
 * Builds five code registers of the finance module: movement statuses, movement kinds, movement
 * kind items, title species and title statuses. Each constructor only describes its register to
 * the TfrmCE_Cadastro_Codigo base and then calls Abrir; editing and saving come from the base. All
 * five follow one pattern: a required integer code typed on insert, at least one description, and
 * a count query with a message for a code that already exists. The function at the end registers
 * the windows by class name.
 */
#include "client/finance/UfrmFI_Codigos_Movimento.h"

#include "platform/widgets/WindowRegistry.h"

// The code's name appears in the field list, in Codigo, in Foco_Inclusao and in the count query,
// and the four must agree. Typing 3 as a new code asks for the count where ID_Status_Movimento =
// 3; a result of 1 means the row exists and the insert is refused with the message.
// Codigo_Existente gets two values here, so its third member, which the bank register sets to
// true, keeps its default.
TfrmFI_Status_Movimento::TfrmFI_Status_Movimento(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Status_Movimento",
                                     .Titulo = "Cadastro de Status do Movimento",
                                     .Tabela = "FI_Status_Movimento",
                                     .Campos = {{{"ID_Status_Movimento", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Status_Movimento", "Descrição", vx::FieldType::String, 50}}},
                                     .Sentenca = "Select * From FI_Status_Movimento",
                                     .Codigo = "ID_Status_Movimento",
                                     .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                     .Foco_Inclusao = "ID_Status_Movimento",
                                     .Modulo = "SFI",
                                     .Codigo_Existente = {"Status já cadastrado !!!", "Select Count(*) From FI_Status_Movimento Where ID_Status_Movimento = %1"}})
{
    // The body adds no control or new-row default, so a new row starts with nothing filled in from
    // here and the user supplies the code.
    Abrir();
}

// The members are named in the order TMembro_Cadastro_Codigo declares them, which C++ requires of
// designated initializers; a member added out of order won't compile. Those left out, here as in
// the other four, take their defaults.
TfrmFI_Tipo_Movimento::TfrmFI_Tipo_Movimento(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Tipo_Movimento",
                                     .Titulo = "Cadastro de Tipo de Movimento",
                                     .Tabela = "FI_Tipo_Movimento",
                                     .Campos = {{{"ID_Tipo_Movimento", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Tipo_Movimento", "Descrição do Tipo de Movimento", vx::FieldType::String, 50}}},
                                     .Sentenca = "Select * From FI_Tipo_Movimento",
                                     .Codigo = "ID_Tipo_Movimento",
                                     .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                     .Foco_Inclusao = "ID_Tipo_Movimento",
                                     .Modulo = "SFI",
                                     .Codigo_Existente = {"Tipo já cadastrado !!!", "Select Count(*) From FI_Tipo_Movimento Where ID_Tipo_Movimento = %1"}})
{
    Abrir();
}

// The one register here with two descriptions, a short and a full one, both of up to 50
// characters. Only the code is marked vx::Required, so neither description is demanded by its
// field definition.
TfrmFI_Tipo_Movimento_Item::TfrmFI_Tipo_Movimento_Item(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Tipo_Movimento_Item",
                                     .Titulo = "Cadastro de Item do Tipo do Movimento",
                                     .Tabela = "FI_Tipo_Movimento_Item",
                                     .Campos = {{{"ID_Tipo_Movimento_Item", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Resu_Tipo_Movimento_Item", "Descrição Resumida", vx::FieldType::String, 50}},
                                                {{"Descr_Tipo_Movimento_Item", "Descrição", vx::FieldType::String, 50}}},
                                     .Sentenca = "Select * From FI_Tipo_Movimento_Item",
                                     .Codigo = "ID_Tipo_Movimento_Item",
                                     .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                     .Foco_Inclusao = "ID_Tipo_Movimento_Item",
                                     .Modulo = "SFI",
                                     .Codigo_Existente = {"Item já cadastrado !!!", "Select Count(*) From FI_Tipo_Movimento_Item Where ID_Tipo_Movimento_Item = %1"}})
{
    Abrir();
}

// The description is given no size, unlike the 50 of the movement registers, so the field
// definition's default applies; the same holds for the title statuses below.
TfrmFI_Especie_Titulo::TfrmFI_Especie_Titulo(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Especie_Titulo",
                                     .Titulo = "Cadastro de Espécie de Títulos",
                                     .Tabela = "FI_Especie_Titulo",
                                     .Campos = {{{"ID_Especie_Titulo", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Especie_Titulo", "Descrição da Espécie do Título", vx::FieldType::String}}},
                                     .Sentenca = "Select * From FI_Especie_Titulo",
                                     .Codigo = "ID_Especie_Titulo",
                                     .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                     .Foco_Inclusao = "ID_Especie_Titulo",
                                     .Modulo = "SFI",
                                     .Codigo_Existente = {"Espécie já cadastrado !!!", "Select Count(*) From FI_Especie_Titulo Where ID_Especie_Titulo = %1"}})
{
    Abrir();
}

// The message is the same text as that of the movement statuses, but the count runs on
// FI_Status_Titulo, so the same number may be used in both registers without a clash.
TfrmFI_Status_Titulo::TfrmFI_Status_Titulo(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Status_Titulo",
                                     .Titulo = "Cadastro dos Status do Título",
                                     .Tabela = "FI_Status_Titulo",
                                     .Campos = {{{"ID_Status_Titulo", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Status_Titulo", "Descrição do Status", vx::FieldType::String}}},
                                     .Sentenca = "Select * From FI_Status_Titulo",
                                     .Codigo = "ID_Status_Titulo",
                                     .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                     .Foco_Inclusao = "ID_Status_Titulo",
                                     .Modulo = "SFI",
                                     .Codigo_Existente = {"Status já cadastrado !!!", "Select Count(*) From FI_Status_Titulo Where ID_Status_Titulo = %1"}})
{
    Abrir();
}

// Nothing in this function creates a window; it only ties each class to a name. The name is a
// separate literal from the Classe in the constructor, and the compiler doesn't compare them, so a
// renamed class needs both changed.
void registerWindows_UfrmFI_Codigos_Movimento()
{
    vx::registerWindow<TfrmFI_Status_Movimento>(QStringLiteral("TfrmFI_Status_Movimento"));
    vx::registerWindow<TfrmFI_Tipo_Movimento>(QStringLiteral("TfrmFI_Tipo_Movimento"));
    vx::registerWindow<TfrmFI_Tipo_Movimento_Item>(QStringLiteral("TfrmFI_Tipo_Movimento_Item"));
    vx::registerWindow<TfrmFI_Especie_Titulo>(QStringLiteral("TfrmFI_Especie_Titulo"));
    vx::registerWindow<TfrmFI_Status_Titulo>(QStringLiteral("TfrmFI_Status_Titulo"));
}
