#pragma once
// The filter fields the two title pickers of the batch windows share, laid out alike: the third
// party (its name shown, the search button beside it) with the title number, the due and issue
// periods, and the country, state and municipality (the states of the country chosen). A picker
// derives from TCampos_do_Filtro_de_Titulos for the controls; each line is answered where the
// window adds fields of its own.

#include "client/finance/Filtro_de_Titulos_do_Bordero.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/FormBuilder.h"

#include <functional>

class QLineEdit;
class QToolButton;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

struct TCampos_do_Filtro_de_Titulos {
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};
    QLineEdit *edtTerceiro = nullptr, *edtNumero_Titulo = nullptr, *edtMunicipio = nullptr;
    QToolButton *btnBuscar_Terceiro = nullptr;
    vx::DBDateEdit *edtData_Inicial_Vcto = nullptr, *edtData_Final_Vcto = nullptr, *edtData_Inicial_Emissao = nullptr,
                   *edtData_Final_Emissao = nullptr;
    vx::DBLookupComboBox *dblkpPG_Pais = nullptr, *dblkpPG_Estado = nullptr;

    vx::FormBuilder Linha_Terceiro_e_Numero(vx::FormBuilder &Form, std::function<void()> Buscar_Terceiro);
    void Linha_Vencimento_e_Emissao(vx::FormBuilder &Form);
    // The countries listed whole; the states of none until a country is chosen.
    vx::FormBuilder Linha_Pais_Estado_Municipio(vx::FormBuilder &Form);

    // The number, periods, country, state and municipality as typed, and the third party's
    // CNPJ/CPF given.
    Filtros_do_Bordero Filtros_Digitados(const QString &CNPJ_CPF_do_Terceiro) const;
    // The titles' list opened again with the select, the wait window shown meanwhile; dates and
    // balance in their display formats.
    static void Abrir_Titulos(vx::ClientDataSet &cdsFI_Titulo, const QString &Sentenca);
};
