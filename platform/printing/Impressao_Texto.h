#pragma once
// Plain text on pre-printed forms (invoice, duplicate) through a printer port: every field
// is placed by line and column with blanks and line ends, accented letters are built by
// overstriking, and bytes go out in Windows-1252. One print job at a time: the current
// line is shared by every port, and printing happens on the window thread only.
//
// Every routine throws vx::PrinterPortError when the port cannot be opened, written or
// closed; the printing windows close the port and show their message and the error text.

#include "platform/printing/PrinterPort.h"

#include <QString>

#include <exception>

// Opens (creates or truncates) the port, sets the page length to 72 lines (ESC C H) and sends
// Sequencia_Inicial on the next line; lines are counted from there (current line 0).
void Abrir_Porta_Impressora(vx::PrinterPort& Arquivo, const QString& Porta_da_Impressora,
                            const QString& Sequencia_Inicial);
// Carriage return, line ends down to Linha (the paper never moves back), Coluna blanks and
// Texto with its accents overstruck.
void Imprimir_na_Posicao(vx::PrinterPort& Arquivo, const QString& Texto, int Linha, int Coluna);
// Form feed, flushed.
void Saltar_Pagina_Impressora(vx::PrinterPort& Arquivo);
void Fechar_Porta_Impressora(vx::PrinterPort& Arquivo);
// After a failure while printing: the port closed if still open (a failure of that close is not
// reported over the first one) and the first failure's text, for the window's message.
QString Fechar_Porta_apos_Falha(vx::PrinterPort& Arquivo, const std::exception& Falha);
// Each À Á Â Ã Ç É Ê Í Ó Ô Õ Ú (either case) becomes its base letter, a backspace and the
// mark (` ' ^ ~ ,); every other character passes unchanged.
QString Converter_Acentos_Impressora(const QString& Texto);
