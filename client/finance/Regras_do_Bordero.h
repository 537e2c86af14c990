#pragma once
// What a remittance batch's title species, layout species and account group decide in the batch
// windows: the layout species offered and preselected, which header boxes show, and whether the
// batch is remitted without a bank file.

#include <QList>

namespace regras_bordero {

// Title species 1 or 3: layout 1; 2: 2; 5 (payables): 3, 5 and 6; any other: 4.
QList<int> Especies_Layout_Oferecidas(int ID_Especie_Titulo);
// 5 for the payables, else the first offered.
int Especie_Layout_Preselecionada(int ID_Especie_Titulo);

// Accounts of groups 9, 10 and 11 are remitted without a file, and their header shows no box.
bool Conta_sem_Arquivo(int ID_Conta_Grupo);

struct Quadros {
    bool Instrucoes = false;    // both instruction boxes
    bool Mensagens = false;     // "Mensagens Borderô"
    bool Conta_Credito = false; // "Conta para Crédito", where the messages stand
};
// Layout 5 and 6 carry no instructions nor messages; layout 3 the credit account instead of messages.
Quadros Quadros_Visiveis(int ID_Conta_Grupo, int ID_Especie_Banco_Layout);

} // namespace regras_bordero
