#pragma once
// The request for prices of a purchase quotation: an HTML letter by e-mail to each supplier
// that has an address, and the printed request (with its preview) when the buyer asks only
// to print or when some supplier has no address. Talks to the user; answers nothing.

void Enviar_Solicitacao_Cotacao(int ID_Cotacao);
