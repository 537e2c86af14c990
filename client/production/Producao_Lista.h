#pragma once
// A base data-entry window used as a list picker: no editing or filter button and no form
// page, only the grid with row select.

class TfrmPadraoCadastro;

void Mostrar_Somente_a_Lista(TfrmPadraoCadastro &Janela);
