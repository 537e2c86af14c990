#pragma once
// The lists the merchandise book and its search choose from: the company's operations, the
// countries and the states of the country chosen.

#include <QDate>
#include <QString>

namespace vx {
class ClientDataSet;
class DBLookupComboBox;
class FormBuilder;
} // namespace vx

// Opens the company's operations (by description), the countries (by name) and the states of
// no country, on the general module.
void Abrir_Listas_Livro_Fiscal(vx::ClientDataSet &Entradas_Saidas, vx::ClientDataSet &Paises, vx::ClientDataSet &Estados);
// Opens the states again with those of the country (0: none), by their abbreviation.
void Reabrir_Estados_do_Pais(vx::ClientDataSet &Estados, qint64 ID_Pais);
// Whether the accounting year of the date is available; an empty date needs none.
bool Ano_da_Data_Disponivel(const QDate &Data);
// Opens the countries (by name) and the states of no country, on the general module.
void Abrir_Paises_e_Estados(vx::ClientDataSet &Paises, vx::ClientDataSet &Estados);
// The "País" and "UF" lookups of a book filter over those lists, laid in Linha.
void Montar_Pais_e_Estado(vx::FormBuilder &Linha, vx::ClientDataSet &Paises, vx::ClientDataSet &Estados, vx::DBLookupComboBox *&Pais,
                          vx::DBLookupComboBox *&Estado);
