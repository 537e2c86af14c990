-- Lost quotations of May 2024 for the lost quotations report: lost over the price, the delivery
-- time and the lack of stock, by both representatives, of products of two families
-- (cold-rolled and heavy plates), two qualities and four thicknesses. One named only by its
-- customer's name, one of a free-text material (counted by no report type) and one issued in
-- April and cancelled in May (counted in April).
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Contato, ID_Produto, Razao_Social_do_Cliente, ID_Terceiro, ID_Representante,
                        Descricao_Material_Cotacao, Espessura_CT, Largura_CT, ID_Qualidade_Material_CT, ID_Tipo_Produto,
                        ID_Status_Cotacao_Venda, Data_Emissao_CT, ID_Resp_Emissao_CT, ID_Tipo_Distribuicao, ID_Responsavel_Frete,
                        Aliquota_ICMS_Item_CT, Material_Decapado, Quantidade_Cotacao_Item_CT, Valor_Unitario_Item_CT,
                        ID_Motivo_Cancelamento, Data_Cancelamento, ID_Resp_Cancelamento, Justificativa_Cancelamento)
VALUES (12250, 1, 11902, 1, 'Forjaria Alfa Ltda', 1, 1, 'CHAPA SAE 1008 1,50 X 1200', 1.50, 1200, 1, 10, 2, '2024-05-03 09:15:00', 1, 1,
        2, 18, 'N', 6.000, 6.55, 1, '2024-05-08 16:00:00', 1, 'Concorrente ofereceu R$ 6,20 por quilo.'),
       (12251, 1, 11902, 3, 'Forjaria Alfa Ltda', 1, 2, 'CHAPA SAE 1020 2,00 X 1500', 2.00, 1500, 2, 10, 2, '2024-05-09 10:00:00', 1, 1,
        2, 18, 'N', 3.500, 6.80, 2, '2024-05-15 11:30:00', 1, 'Cliente precisava do material em cinco dias.'),
       (12252, 1, 11902, 6, 'Forjaria Alfa Ltda', 1, 1, 'CHAPA GROSSA SAE 1020 6,35 X 1500', 6.35, 1500, 2, 20, 2, '2024-05-14 14:20:00', 1,
        1, 2, 18, 'N', 12.000, 7.40, 3, '2024-05-20 09:45:00', 1, 'Sem chapa grossa em estoque para o prazo pedido.'),
       (12253, 1, 11905, 5, 'Metalúrgica Gama', NULL, 2, 'BOBINA SAE 1020 3,00 X 1500', 3.00, 1500, 2, 11, 2, '2024-05-21 08:40:00', 1, 1,
        2, 18, 'S', 4.250, 6.95, 1, '2024-05-27 17:10:00', 1, 'Preço acima da usina.'),
       (12254, 1, 11905, NULL, 'Metalúrgica Gama', NULL, 1, 'PERFIL U 100 X 50 X 3,00', 3.00, 100, 2, 20, 2, '2024-05-22 10:10:00', 1, 1,
        2, 18, 'N', 2.000, 8.10, 2, '2024-05-28 15:00:00', 1, 'Prazo de fabricação do perfil não atendeu.'),
       (12255, 1, 11902, 1, 'Forjaria Alfa Ltda', 1, 1, 'CHAPA SAE 1008 1,50 X 1200', 1.50, 1200, 1, 10, 2, '2024-04-26 13:00:00', 1, 1,
        2, 18, 'N', 5.000, 6.50, 2, '2024-05-06 10:20:00', 1, 'Entrega pedida para antes do fim do mês.');
