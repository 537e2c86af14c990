/*
 * Decides what the batch windows offer and show from species and account group numbers, using
 * functions that depend on their arguments alone.
 */
#include "client/finance/Regras_do_Bordero.h"

namespace regras_bordero {

QList<int> Especies_Layout_Oferecidas(int ID_Especie_Titulo)
{
    switch (ID_Especie_Titulo) {
    case 1:
    case 3: return {1};
    case 2: return {2};
    case 5: return {3, 5, 6};
    default: return {4};
    }
}

int Especie_Layout_Preselecionada(int ID_Especie_Titulo)
{
    // Species 5 needs its own case because its list begins with 3. Every list above has an entry,
    // as constFirst requires.
    return ID_Especie_Titulo == 5 ? 5 : Especies_Layout_Oferecidas(ID_Especie_Titulo).constFirst();
}

bool Conta_sem_Arquivo(int ID_Conta_Grupo)
{
    return ID_Conta_Grupo == 9 || ID_Conta_Grupo == 10 || ID_Conta_Grupo == 11;
}

Quadros Quadros_Visiveis(int ID_Conta_Grupo, int ID_Especie_Banco_Layout)
{
    if (Conta_sem_Arquivo(ID_Conta_Grupo) || ID_Especie_Banco_Layout == 5 || ID_Especie_Banco_Layout == 6)
        return {};
    const bool credito = ID_Especie_Banco_Layout == 3;
    // The values follow the field order of Quadros: layout 3 gives {true, false, true}.
    return {true, !credito, credito};
}

} // namespace regras_bordero
